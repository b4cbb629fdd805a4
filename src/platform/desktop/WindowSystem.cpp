#include "platform/desktop/WindowSystem.h"

#include <QGuiApplication>
#include <QVersionNumber>
#include <cstring>
#include <utility>

namespace platform {

namespace {

char kPlatformOption[] = "-platform";
char kXcb[] = "xcb";
constexpr char kNoXInput2[] = "QT_XCB_NO_XI2";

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
        // Qt 6.8's X11 plugin crashes on a device-changed event for a pointer device that
        // XWayland has just made (the first click of an XTEST client, such as an input
        // remapper or a script, makes one). Without XInput 2 the pointer and wheel come
        // through the core protocol and that code never runs; touch screens then act as a
        // mouse.
        if (QVersionNumber::fromString(QString::fromLatin1(qVersion())) >= QVersionNumber(6, 8) &&
            !qEnvironmentVariableIsSet(kNoXInput2)) {
            qputenv(kNoXInput2, "1");
            xInput2Off_ = true;
        }
    }
    argv_.push_back(nullptr);
}

void WindowSystemArguments::applicationMade() {
    // Read once the X11 plugin has started; programs opened from here choose for themselves.
    if (std::exchange(xInput2Off_, false)) qunsetenv(kNoXInput2);
}

bool RunsOnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace platform
