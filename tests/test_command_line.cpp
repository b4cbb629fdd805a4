// The program's command line: --help and --version answer and end, without a display, and
// so does --show when no copy runs to answer it; an option or argument the program does not
// know is an error with the usage text.
#include "support/ProgramRun.h"

#include <QProcess>
#include <QtTest>

namespace {

struct Outcome {
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

Outcome Run(const QStringList& arguments, bool withDisplay, const QString& runtime = {}) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!withDisplay) env.remove(QStringLiteral("DISPLAY"));
    // Unless given, never reached.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.isEmpty() ? QDir::tempPath() : runtime);
    program.setProcessEnvironment(env);
    program.start(qEnvironmentVariable("PELLORIN_EXE"), arguments);
    Outcome outcome;
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return outcome;
    }
    outcome.exitCode = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -2;
    outcome.output = program.readAllStandardOutput();
    outcome.errors = program.readAllStandardError();
    return outcome;
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
  private slots:
    void helpAndVersionNeedNoDisplay() {
        const Outcome help = Run({QStringLiteral("--help")}, false);
        QCOMPARE(help.exitCode, 0);
        for (const char* named : {"--help", "--version", "--no-sandbox", "--show"})
            QVERIFY2(help.output.contains(named), help.output.constData());

        const Outcome version = Run({QStringLiteral("--version")}, false);
        QCOMPARE(version.exitCode, 0);
        for (const char* named : {"Pellorin ", "Qt WebEngine ", "Chromium "})
            QVERIFY2(version.output.contains(named), version.output.constData());
    }

    // With no copy of the program running there is nothing to show: the command says so.
    void showWithNoCopyRunning() {
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        const Outcome show = Run({QStringLiteral("--show")}, false, runtime.path());
        QVERIFY2(show.exitCode > 0 && show.exitCode != 2, show.errors.constData());
        QVERIFY2(show.errors.contains("--show"), show.errors.constData());
        QCOMPARE(show.output, QByteArray());

        const Outcome wrong =
            Run({QStringLiteral("--show"), QStringLiteral("--bogus")}, false, runtime.path());
        QCOMPARE(wrong.exitCode, 2);
        QVERIFY2(wrong.errors.contains("bogus"), wrong.errors.constData());
    }

    void unknownArgumentsAreErrors_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QByteArray>("named");
        QTest::newRow("unknown option") << QStringLiteral("--bogus") << QByteArray("bogus");
        QTest::newRow("argument") << QStringLiteral("forum.example") << QByteArray("forum.example");
    }
    void unknownArgumentsAreErrors() {
        QFETCH(QString, argument);
        QFETCH(QByteArray, named);
        // Qt's own options (here -platform) stay allowed.
        const Outcome run = Run(testenv::ProgramArguments() << QStringLiteral("-platform")
                                                            << QStringLiteral("xcb") << argument,
                                true);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.errors.contains(named), run.errors.constData());
        QVERIFY2(run.errors.contains("--no-sandbox"), run.errors.constData()); // the usage
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
