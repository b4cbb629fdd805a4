#include "app/CommandLine.h"

#include "platform/system/ProgramName.h"
#include "platform/system/Sandbox.h"
#include "platform/web/WebEngineSetup.h"

#include <QFileInfo>

#ifndef PELLORIN_VERSION
#define PELLORIN_VERSION "0.0.0"
#endif

namespace {
QString WithoutDashes(const char* option) {
    return QString::fromLatin1(option).mid(2); // "--no-sandbox" -> "no-sandbox"
}
} // namespace

CommandLine::CommandLine()
    : help_({QStringLiteral("h"), QStringLiteral("help")},
            QStringLiteral("Shows this help and ends.")),
      version_(QStringLiteral("version"),
               QStringLiteral("Shows the program's and the web engine's versions and ends.")),
      noSandbox_(WithoutDashes(platform::kNoSandboxSwitch),
                 QStringLiteral("Runs the web engine without its sandbox; the program starts "
                                "as root only with it.")),
      show_(QStringLiteral("show"),
            QStringLiteral("Tells the copy of the program that runs for this user to bring its "
                           "window back, as the boss key does, and ends. Where the boss key "
                           "cannot work, bind this command to a key in the desktop's settings.")) {
    parser_.setApplicationDescription(QStringLiteral(
        "Pellorin keeps up to 51 web forums and a start page open and signed in, one shown at a "
        "time; minimising or closing the window sends it to the tray, and a captured hotkey "
        "brings it back."));
    parser_.addOption(help_);
    parser_.addOption(version_);
    parser_.addOption(noSandbox_);
    parser_.addOption(show_);
}

void CommandLine::readEarly(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    early_ = arguments;
    programName_ =
        argc > 0 ? QFileInfo(arguments.constFirst()).fileName() : QStringLiteral("pellorin");
    // Unknown options are judged later, once Qt has taken its own out of the list.
    parser_.parse(arguments);
}

bool CommandLine::helpAsked() const {
    return parser_.isSet(help_);
}
bool CommandLine::versionAsked() const {
    return parser_.isSet(version_);
}
bool CommandLine::withoutSandbox() const {
    return parser_.isSet(noSandbox_);
}
bool CommandLine::showAsked() const {
    return parser_.isSet(show_);
}

QString CommandLine::helpText() const {
    // Without an application object the parser cannot name the program itself.
    return parser_.helpText().replace(QStringLiteral("<executable_name>"), programName_);
}

QString CommandLine::versionText() const {
    return QStringLiteral("%1 %2\nweb engine: %3\n")
        .arg(platform::kProgramName, QStringLiteral(PELLORIN_VERSION),
             platform::WebEngineRelease());
}

bool CommandLine::checkRemaining(const QStringList& arguments, QString* error) {
    if (!parser_.parse(arguments)) {
        *error = parser_.errorText();
        return false;
    }
    if (!parser_.positionalArguments().isEmpty()) {
        *error = QStringLiteral("Unexpected argument '%1'.")
                     .arg(parser_.positionalArguments().constFirst());
        return false;
    }
    return true;
}
