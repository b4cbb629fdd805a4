#include "platform/SingleInstance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>

namespace platform {

namespace {
std::unique_ptr<QLockFile> lock;
}

bool AnotherInstanceRunning() {
    if (lock && lock->isLocked()) return false;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    lock = std::make_unique<QLockFile>(folder + QStringLiteral("/Pellorin.lock"));
    // A lock left by a process that no longer runs is taken over.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) return false;
    // Only a lock held by a running copy counts. A folder where no lock can be made says
    // nothing about other copies; taking it for one would end this copy at every start.
    return lock->error() == QLockFile::LockFailedError;
}

void ReleaseInstanceLock() {
    lock.reset();
}

} // namespace platform
