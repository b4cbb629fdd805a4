#include "platform/system/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

bool InstallQtTranslation(const QString& catalogue) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    const bool loaded = translator->load(catalogue + QLatin1Char('_') + kWindowLanguage,
                                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                        QCoreApplication::installTranslator(translator);
    if (!loaded) delete translator;
    return loaded;
}

} // namespace platform
