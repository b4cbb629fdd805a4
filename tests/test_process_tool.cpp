// The process tool ends the first running process of the current user whose executable is
// named "Pellorin" (letter case aside), and only that one; when the caller itself is that
// process it ends with exit code 0. The test runs in a process namespace of its own, so it
// sees only the copies it starts: copies of a harmless program (sleep) under the names to
// test, and this test program copied under a chosen name, which presses the tool's button.
#include "app/MainForm.h"
#include "support/ProcessNamespace.h"
#include "support/RecordingBrowser.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

constexpr const char* kPressToolArgument = "--press-process-tool";
constexpr int kEndedCaller = -2;  // the calling copy ended itself
constexpr int kNoneEnded = -1;    // no process was ended
constexpr int kNobody = 65534;    // another user's id for copies that are not ours
constexpr int kStillRunsMs = 300; // a process that outlives this after the tool ran was spared

// Runs in the calling copy: a main window whose hidden "关闭进程" button is pressed, as
// start-up does when the user agrees to end the running copy.
int PressProcessTool(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testenv::ProgramFolder folder;
    Form主页 form(testenv::RecordingBrowsers());
    form.关闭进程->click();
    std::printf("returned %u\n", form.matchedProcessId);
    return 0;
}

// A program copied under a given name into a folder of its own.
struct NamedCopy {
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();

    NamedCopy(const QString& source, const QString& name) : path(dir.filePath(name)) {
        QFile::copy(source, path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                        QFile::ExeOther);
    }
    ~NamedCopy() {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
};

// How the calling copy ended and what it printed after the tool returned.
struct CallerRun {
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString output;
};

// Ending itself is a normal exit with code 0, as is returning from the tool.
#define VERIFY_CALLER_ENDED_WELL(run)                                                              \
    do {                                                                                           \
        QVERIFY((run).finished);                                                                   \
        QCOMPARE((run).status, QProcess::NormalExit);                                              \
        QCOMPARE((run).code, 0);                                                                   \
    } while (false)

bool StillRuns(QProcess& process) {
    return process.state() == QProcess::Running && !process.waitForFinished(kStillRunsMs);
}

bool EndedByTool(QProcess& process) {
    return process.waitForFinished(5000) && process.exitStatus() == QProcess::CrashExit;
}

} // namespace

class ProcessTool : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        sleepProgram_ = QStandardPaths::findExecutable(QStringLiteral("sleep"));
        QVERIFY(!sleepProgram_.isEmpty());
        // In our own process namespace nothing else of the user may be listed.
        QCOMPARE(::getpid(), 1);
    }

    void endsFirstMatch_data() {
        QTest::addColumn<QStringList>("others"); // started first, in this order
        QTest::addColumn<QString>("caller");
        QTest::addColumn<int>("ended"); // index into `others`, or kNoneEnded / kEndedCaller

        QTest::newRow("only the calling copy runs: it ends itself")
            << QStringList{} << "Pellorin" << kEndedCaller;
        QTest::newRow("an earlier copy is ended, the caller goes on")
            << QStringList{"Pellorin"} << "Pellorin" << 0;
        QTest::newRow("letter case does not matter") << QStringList{"PELLORIN"} << "tool" << 0;
        QTest::newRow("only the first match is ended")
            << QStringList{"Pellorin2", "pellorin", "Pellorin"} << "tool" << 1;
        QTest::newRow("other names are not found")
            << QStringList{"Pellorin2", "Pellorin.exe", "xPellorin", "Pellorin.sh"} << "tool"
            << kNoneEnded;
    }

    void endsFirstMatch() {
        QFETCH(QStringList, others);
        QFETCH(QString, caller);
        QFETCH(int, ended);

        std::vector<std::unique_ptr<NamedCopy>> copies;
        std::vector<qint64> pids;
        for (const QString& name : others) {
            copies.push_back(std::make_unique<NamedCopy>(sleepProgram_, name));
            copies.back()->process->start(copies.back()->path, {QStringLiteral("600")});
            QVERIFY(copies.back()->process->waitForStarted());
            pids.push_back(copies.back()->process->processId());
        }

        const CallerRun run = runCaller(caller);
        VERIFY_CALLER_ENDED_WELL(run);

        for (int i = 0; i < int(copies.size()); ++i) {
            QProcess& process = *copies[i]->process;
            if (i == ended)
                QVERIFY2(EndedByTool(process), qPrintable(others[i]));
            else
                QVERIFY2(StillRuns(process), qPrintable(others[i]));
        }
        if (ended == kEndedCaller)
            QCOMPARE(run.output, QString());
        else if (ended == kNoneEnded)
            QCOMPARE(run.output, QStringLiteral("returned 0"));
        else
            QCOMPARE(run.output, QStringLiteral("returned %1").arg(pids[ended]));
    }

    void otherUsersCopyIsNotListed() {
        if (::geteuid() != 0) QSKIP("Starting a process as another user needs root");
        NamedCopy theirs(sleepProgram_, QStringLiteral("Pellorin"));
        QFile::setPermissions(theirs.dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                     QFile::ExeOwner | QFile::ExeOther);
        theirs.process->setChildProcessModifier([] {
            if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(126);
        });
        theirs.process->start(theirs.path, {QStringLiteral("600")});
        QVERIFY(theirs.process->waitForStarted());
        if (theirs.process->waitForFinished(kStillRunsMs))
            QSKIP("This namespace cannot run a process as another user");

        NamedCopy ours(sleepProgram_, QStringLiteral("Pellorin"));
        ours.process->start(ours.path, {QStringLiteral("600")});
        QVERIFY(ours.process->waitForStarted());

        const CallerRun run = runCaller(QStringLiteral("tool"));
        VERIFY_CALLER_ENDED_WELL(run);
        QCOMPARE(run.output, QStringLiteral("returned %1").arg(ours.process->processId()));
        QVERIFY(EndedByTool(*ours.process));
        QVERIFY(StillRuns(*theirs.process));
    }

  private:
    // Runs this test program copied as `name`, pressing the tool's button.
    static CallerRun runCaller(const QString& name) {
        NamedCopy copy(QCoreApplication::applicationFilePath(), name);
        copy.process->start(copy.path, {QString::fromLatin1(kPressToolArgument)});
        CallerRun run;
        run.finished = copy.process->waitForFinished(60000);
        run.status = copy.process->exitStatus();
        run.code = copy.process->exitCode();
        run.output = QString::fromLocal8Bit(copy.process->readAllStandardOutput()).trimmed();
        return run;
    }

    QString sleepProgram_;
};

int main(int argc, char** argv) {
    testenv::RunInOwnProcessNamespace(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], kPressToolArgument) == 0) return PressProcessTool(argc, argv);
    QCoreApplication app(argc, argv);
    ProcessTool test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_process_tool.moc"
