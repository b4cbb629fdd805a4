#pragma once
// Runs the real program, as a user would, from a copy of its executable in a folder of the
// test's own (its settings files live beside the executable), with private per-user
// folders, on the test's X display. Window-manager operations go through wmctrl and
// xdotool, as another desktop client would make them.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace testenv {

class ProgramRun {
  public:
    // `folder`: where the executable is copied; a fresh temporary folder when empty.
    explicit ProgramRun(const QString& folder = {});
    ~ProgramRun(); // kills the program if it still runs

    QString folder() const { return folder_; }
    QString file(const QString& name) const { return folder_ + QLatin1Char('/') + name; }
    // The per-user folders (runtime, configuration, data) shared by every run made with
    // the same `home`: a second run given this one's home() sees the same instance lock.
    QString home() const { return home_; }
    void shareHomeWith(const ProgramRun& other) { home_ = other.home_; }
    // The per-user folder an XDG variable ("XDG_DATA_HOME", ...) names for the program.
    QString userFolder(const char* variable) const;
    // Makes the per-user folders, but the runtime folder, open to everyone for reading, as
    // a user's folders usually are: for tests of what the program keeps private itself.
    void openUserFolders() { openUserFolders_ = true; }
    // Keeps the standard output and error for reading through process(), instead of
    // dropping the one and passing the other on.
    void keepAllOutput() { keepAllOutput_ = true; }
    // An environment variable the program gets besides the test's own (LANG, ...).
    void setVariable(const QString& name, const QString& value) { variables_.insert(name, value); }

    // Starts the program with ProgramArguments(), or with exactly `arguments`. Its error
    // output goes to the test's own, or is kept for errorOutput() when `keepErrors`.
    bool start();
    bool start(const QStringList& arguments, bool keepErrors = false);
    QByteArray errorOutput() { return process_.readAllStandardError(); }
    // Starts the program through this command (for example "unshare --map-root-user").
    void runThrough(const QStringList& command) { launcher_ = command; }
    QProcess& process() { return process_; }
    qint64 pid() const { return process_.processId(); }
    bool running() const { return process_.state() == QProcess::Running; }

    // The program's main window (titled with the program's name), waiting up to `ms`; empty when
    // none appeared.
    QString waitForMainWindow(int ms = 20000);
    // A visible top-level window of the program with this title, waiting up to `ms`.
    QString waitForWindow(const QString& title, int ms = 20000);
    // Whether the window is mapped (viewable) on the screen.
    static bool isViewable(const QString& windowId);
    // A close request through the window manager, as the title bar's close box makes.
    static bool requestClose(const QString& windowId);
    static bool sendKeys(const QString& windowId, const QString& keys);

  private:
    QTemporaryDir ownFolder_;
    QTemporaryDir ownHome_;
    QString folder_;
    QString home_;
    QProcess process_;
    QStringList launcher_;
    QProcessEnvironment variables_;
    bool openUserFolders_ = false;
    bool keepAllOutput_ = false;
};

// The arguments every test run of the program gets: --no-sandbox when the tests run as
// root, where the program refuses to start without it.
QStringList ProgramArguments();

// Runs a command and returns its standard output, trimmed; empty on failure.
QString RunTool(const QString& program, const QStringList& arguments, int ms = 10000);

// The ids of the windows `xdotool search` finds with these conditions, in its order. The
// search walks the window tree and dies of an X error when a window goes away during the
// walk (programs make and drop popups and helper windows all the time); it is then run
// again, so an empty answer means no window matched.
QStringList SearchWindows(const QStringList& conditions);

} // namespace testenv
