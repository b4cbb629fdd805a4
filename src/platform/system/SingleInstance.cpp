#include "platform/system/SingleInstance.h"

#include "platform/system/PrivateFolder.h"
#include "platform/system/ProgramName.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <climits>
#include <memory>

namespace platform {

// Another user who could make files in the lock's folder could plant a lock there and keep
// the program from starting; so the folder is one that only this user may enter.
QString InstanceFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (IsPrivateFolder(runtime)) return runtime;
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!QDir::isAbsolutePath(cache)) cache = QDir::homePath() + QStringLiteral("/.cache");
    const QString own = cache + QLatin1Char('/') + kProgramName;
    return MakePrivateFolder(own) ? own : QString();
}

namespace {

std::unique_ptr<QLockFile> lock;

QString LockFilePath() {
    const QString folder = InstanceFolder();
    return folder.isEmpty() ? QString()
                            : folder + QLatin1Char('/') + kProgramName + QStringLiteral(".lock");
}

qint64 HolderOf(const QLockFile& file) {
    qint64 pid = 0;
    QString host, application;
    return file.getLockInfo(&pid, &host, &application) ? pid : 0;
}

} // namespace

bool AnotherInstanceRunning() {
    if (lock && lock->isLocked()) return false;
    const QString path = LockFilePath();
    // Without a folder of the user's own no lock can be made: see the end.
    if (path.isEmpty()) {
        lock.reset();
        return false;
    }
    lock = std::make_unique<QLockFile>(path);
    // A lock left by a process that no longer runs is taken over.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) return false;
    // A lock that names this very process, which holds none, was left by an earlier process
    // that had the same number (numbers come round again, in a container all the more).
    if (lock->error() == QLockFile::LockFailedError &&
        HolderOf(*lock) == QCoreApplication::applicationPid() && lock->removeStaleLockFile() &&
        lock->tryLock(0))
        return false;
    // Only a lock held by a running copy counts. A folder where no lock can be made says
    // nothing about other copies; taking it for one would end this copy at every start.
    return lock->error() == QLockFile::LockFailedError;
}

uint32_t InstanceLockHolder() {
    if (lock && lock->isLocked()) return uint32_t(QCoreApplication::applicationPid());
    const QString path = LockFilePath();
    if (path.isEmpty()) return 0;
    const qint64 pid = HolderOf(QLockFile(path));
    return pid > 0 && pid <= INT_MAX ? uint32_t(pid) : 0;
}

void ReleaseInstanceLock() {
    lock.reset();
}

} // namespace platform
