#include "platform/AppPath.h"

#include "platform/PrivateFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QStandardPaths>
#include <unistd.h>

namespace platform {
namespace {
QString& Override() {
    static QString folder;
    return folder;
}
} // namespace

QString AppPath() {
    return Override().isEmpty() ? QCoreApplication::applicationDirPath() : Override();
}

QString SettingsFolder() {
    static QHash<QString, QString> chosen; // executable folder -> settings folder
    const QString program = AppPath();
    const auto known = chosen.constFind(program);
    if (known != chosen.constEnd()) return *known;
    QString folder = program;
    if (::access(QFile::encodeName(program).constData(), W_OK | X_OK) != 0) {
        const QString own =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/Pellorin");
        // A folder that cannot be made private is not used: the save then fails and says
        // where, rather than writing where another user could reach the files.
        if (MakePrivateFolder(own)) folder = own;
    }
    chosen.insert(program, folder);
    return folder;
}

void SetAppPathForTesting(const QString& folder) {
    Override() = folder;
}

} // namespace platform
