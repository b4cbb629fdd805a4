#include "platform/desktop/WindowSystem.h"

#include <QGuiApplication>
#include <cstring>

namespace platform {

namespace {

char kPlatformOption[] = "-platform";
char kXcb[] = "xcb";

bool UserChosePlatform(int argc, char** argv) {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return true;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (argument[0] == '-' && argument[1] == '-') ++argument; // Qt takes both spellings
        if (std::strcmp(argument, kPlatformOption) == 0 ||
            std::strncmp(argument, "-platform=", std::strlen("-platform=")) == 0)
            return true;
    }
    return false;
}

} // namespace

bool WaylandSession() {
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
}

WindowSystemArguments::WindowSystemArguments(int argc, char** argv)
    : argv_(argv, argv + argc), argc_(argc) {
    if (!UserChosePlatform(argc, argv) && WaylandSession() &&
        !qEnvironmentVariableIsEmpty("DISPLAY")) {
        // Passed as an option, not set in the environment, so that programs started from
        // here (the desktop's opener and what it opens) choose for themselves.
        argv_.push_back(kPlatformOption);
        argv_.push_back(kXcb);
        argc_ += 2;
        xcbChosen_ = true;
    }
    argv_.push_back(nullptr);
}

bool RunsOnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace platform
