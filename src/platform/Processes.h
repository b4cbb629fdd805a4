#pragma once
// The system's process list and process termination, under the Windows names. On Linux the
// list is read from /proc and holds only the processes of the current user.
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

constexpr uint32_t TH32CS_SNAPPROCESS = 2;
constexpr uint32_t PROCESS_TERMINATE = 1;
constexpr int kExeFileFieldSize = 1024;

struct PROCESSENTRY32 {
    uint32_t dwSize = 0;
    uint32_t cntUsage = 0;
    uint32_t th32ProcessID = 0;
    uint32_t th32DefaultHeapID = 0;
    uint32_t th32ModuleID = 0;
    uint32_t cntThreads = 0;
    uint32_t th32ParentProcessID = 0;
    int32_t pcPriClassBase = 0;
    uint32_t dwFlags = 0;
    char szExeFile[kExeFileFieldSize] = {};
};
constexpr uint32_t kProcessEntrySize = 36 + kExeFileFieldSize; // 1060

struct Snapshot;
using SnapshotHandle = std::shared_ptr<Snapshot>;
struct Process;
using ProcessHandle = std::shared_ptr<Process>;

// A snapshot of the process list in the order the system lists processes; null on failure.
SnapshotHandle CreateToolhelp32Snapshot(uint32_t flags, uint32_t processId);
bool Process32First(const SnapshotHandle& snapshot, PROCESSENTRY32* entry);
bool Process32Next(const SnapshotHandle& snapshot, PROCESSENTRY32* entry);

// Null when the process cannot be opened with that access.
ProcessHandle OpenProcess(uint32_t access, bool inheritHandle, uint32_t processId);
// Ends the process at once. Ending the calling process itself exits with the given code.
bool TerminateProcess(const ProcessHandle& process, uint32_t exitCode);
template <class Handle> void CloseHandle(Handle& handle) { handle.reset(); }

} // namespace platform
