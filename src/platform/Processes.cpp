#include "platform/Processes.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

struct Snapshot {
    std::vector<PROCESSENTRY32> entries;
    size_t next = 0;
};

struct Process {
    pid_t pid;
};

namespace {

// The executable's file name: the target of /proc/PID/exe, or failing that the command name.
QByteArray ExecutableName(const QString& procDir) {
    const QString target = QFile::symLinkTarget(procDir + QStringLiteral("/exe"));
    if (!target.isEmpty()) {
        QString name = QFileInfo(target).fileName();
        // A replaced executable reads "name (deleted)".
        name.remove(QStringLiteral(" (deleted)"));
        return QFile::encodeName(name);
    }
    QFile comm(procDir + QStringLiteral("/comm"));
    if (!comm.open(QIODevice::ReadOnly)) return {};
    return comm.readAll().trimmed();
}

bool OwnedByCurrentUser(const QString& procDir) {
    struct stat info {};
    return ::stat(QFile::encodeName(procDir).constData(), &info) == 0 && info.st_uid == ::getuid();
}

// An ended process that its parent has not collected yet keeps its /proc entry (state Z)
// although it no longer runs and cannot be ended; the process list leaves it out, so the
// process tool never spends its one match on it.
bool StillRunning(const QString& procDir) {
    QFile stat(procDir + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    // "PID (command) STATE ...": the command may hold spaces and parentheses itself.
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0 || close + 2 >= line.size()) return false;
    const char state = line[close + 2];
    return state != 'Z' && state != 'X' && state != 'x';
}

bool ReadEntry(Snapshot& snapshot, PROCESSENTRY32* entry) {
    if (!entry || snapshot.next >= snapshot.entries.size()) return false;
    *entry = snapshot.entries[snapshot.next++];
    return true;
}

} // namespace

SnapshotHandle CreateToolhelp32Snapshot(uint32_t flags, uint32_t) {
    if (!(flags & TH32CS_SNAPPROCESS)) return nullptr;
    QDir proc(QStringLiteral("/proc"));
    if (!proc.exists()) return nullptr;
    std::vector<uint32_t> pids;
    for (const QString& name : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        const uint32_t pid = name.toUInt(&numeric);
        if (numeric) pids.push_back(pid);
    }
    std::sort(pids.begin(), pids.end());

    auto snapshot = std::make_shared<Snapshot>();
    for (uint32_t pid : pids) {
        const QString dir = QStringLiteral("/proc/%1").arg(pid);
        if (!OwnedByCurrentUser(dir) || !StillRunning(dir)) continue;
        const QByteArray name = ExecutableName(dir);
        if (name.isEmpty()) continue;
        PROCESSENTRY32 entry;
        entry.dwSize = kProcessEntrySize;
        entry.th32ProcessID = pid;
        std::memcpy(entry.szExeFile, name.constData(),
                    std::min<size_t>(size_t(name.size()), kExeFileFieldSize - 1));
        snapshot->entries.push_back(entry);
    }
    return snapshot;
}

bool Process32First(const SnapshotHandle& snapshot, PROCESSENTRY32* entry) {
    if (!snapshot) return false;
    snapshot->next = 0;
    return ReadEntry(*snapshot, entry);
}

bool Process32Next(const SnapshotHandle& snapshot, PROCESSENTRY32* entry) {
    return snapshot && ReadEntry(*snapshot, entry);
}

ProcessHandle OpenProcess(uint32_t access, bool, uint32_t processId) {
    if (!(access & PROCESS_TERMINATE) || processId == 0) return nullptr;
    const pid_t pid = pid_t(processId);
    // Signal 0 checks that the process exists and that we may signal it.
    if (::kill(pid, 0) != 0) return nullptr;
    return std::make_shared<Process>(Process{pid});
}

bool TerminateProcess(const ProcessHandle& process, uint32_t exitCode) {
    if (!process) return false;
    if (process->pid == ::getpid()) ::_exit(int(exitCode));
    return ::kill(process->pid, SIGKILL) == 0;
}

} // namespace platform
