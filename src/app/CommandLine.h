#pragma once
// The program's command line: --no-sandbox (for root), --show, --help and --version.
// Anything else is an error, reported with the usage text.
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

class CommandLine {
  public:
    CommandLine();

    // Reads the arguments as main() received them, before the application object exists,
    // so that --help and --version need no display.
    void readEarly(int argc, char* argv[]);
    bool helpAsked() const;
    bool versionAsked() const;
    bool withoutSandbox() const;
    bool showAsked() const;
    QString helpText() const;
    QString versionText() const;

    // Checks the arguments the application object left (it takes Qt's own, such as
    // -display): true when every one is the program's; otherwise `error` says which is not.
    bool checkRemaining(const QStringList& arguments, QString* error);
    // The same for the arguments readEarly() was given, for a run that makes no
    // application object (--show).
    bool checkEarly(QString* error) { return checkRemaining(early_, error); }

  private:
    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
    QCommandLineOption noSandbox_;
    QCommandLineOption show_;
    QStringList early_;
    QString programName_;
};
