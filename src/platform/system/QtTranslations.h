#pragma once
// Qt's own words (the buttons of message boxes, the file and print dialogs, the engine's
// context menu) in the window's language, Chinese, whatever the system's locale: the
// window is Chinese throughout.
#include <QString>

namespace platform {

// The language of the window's words, as Qt names its translations.
inline const QString kWindowLanguage = QStringLiteral("zh_CN");

// Installs Qt's translation `catalogue` ("qtbase", "qtwebengine") in kWindowLanguage from
// Qt's translations folder (on Debian, package qt6-translations-l10n). False when it is
// missing: Qt's words then stay in English.
bool InstallQtTranslation(const QString& catalogue);

} // namespace platform
