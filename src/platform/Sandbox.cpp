#include "platform/Sandbox.h"

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace platform {

bool RunsAsRoot() {
#ifdef Q_OS_WIN
    return false;
#else
    return ::geteuid() == 0;
#endif
}

} // namespace platform
