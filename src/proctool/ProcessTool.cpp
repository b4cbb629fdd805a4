#include "proctool/ProcessTool.h"

#include "app/MainForm.h"
#include "platform/Processes.h"

#include <cstring>

namespace {
#ifdef Q_OS_WIN
const QByteArray kTargetName = "Pellorin.exe";
#else
const QByteArray kTargetName = "Pellorin";
#endif
} // namespace

void 关闭进程_Click(Form主页& form) {
    using namespace platform;
    SnapshotHandle snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (!snapshot)
        return;
    PROCESSENTRY32 entry;
    entry.dwSize = kProcessEntrySize;
    const QByteArray target = kTargetName.toLower();
    for (bool more = Process32First(snapshot, &entry); more;
         more = Process32Next(snapshot, &entry)) {
        const QByteArray name =
            QByteArray(entry.szExeFile, int(strnlen(entry.szExeFile, kExeFileFieldSize)))
                .toLower();
        if (name != target)
            continue;
        form.matchedProcessId = entry.th32ProcessID;
        form.matchedProcessName = QString::fromLocal8Bit(name);
        ProcessHandle process = OpenProcess(PROCESS_TERMINATE, true, entry.th32ProcessID);
        CloseHandle(snapshot);
        TerminateProcess(process, 0);
        CloseHandle(process);
        return;
    }
    CloseHandle(snapshot);
}
