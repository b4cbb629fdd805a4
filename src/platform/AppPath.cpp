#include "platform/AppPath.h"

#include <QCoreApplication>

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

void SetAppPathForTesting(const QString& folder) { Override() = folder; }

} // namespace platform
