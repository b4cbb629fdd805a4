// The real program on the display: a close request through the window manager saves both
// settings files and leaves the program running out of sight; a second copy asks whether
// to end the running one, and each answer does what it says. Runs in a process namespace
// of its own, so that answering Yes can only ever end the copies this test started.
#include "form/Cells.h"
#include "platform/system/ProgramName.h"
#include "platform/web/GraphicsProbeNotes.h"
#include "support/ForumListFile.h"
#include "support/ProcessNamespace.h"
#include "support/ProgramRun.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

constexpr int kExitMs = 20000;
const QString kQuestionTitle = QStringLiteral("关闭");

// A forum list whose every line differs from the window's design values.
QByteArray StoredForumList() {
    testenv::ForumListFile file;
    for (int line = 1; line <= forumlist::kLines; ++line)
        file.setLine(line - 1, line % 2 == 0 ? QStringLiteral("http://127.0.0.1:9/%1").arg(line)
                                             : QStringLiteral("论坛 %1").arg(line));
    // Start-up keeps only "1" in the hotkey-locked flag.
    return file.setCell(kHotkeyLockedCell, QStringLiteral("1")).bytes();
}

// Presses and releases a key in the window once it has the keyboard focus, as a user
// would. Not xdotool's --window: a key that closes the box would have its release sent to
// a window that is gone, and xdotool then leaves the key held down on the display.
bool Answer(const QString& window, const QString& key) {
    QDeadlineTimer deadline(kExitMs);
    while (testenv::RunTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}) !=
           window) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(50);
    }
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
    return xdotool.waitForFinished(5000) && xdotool.exitCode() == 0;
}

// Another program (a copy of sleep) under the program's own name, running until dropped.
struct Namesake {
    QTemporaryDir folder;
    QProcess process;

    bool start() {
        const QString path = folder.filePath(QStringLiteral("Pellorin"));
        if (!QFile::copy(QStandardPaths::findExecutable(QStringLiteral("sleep")), path))
            return false;
        process.start(path, {QStringLiteral("600")});
        return process.waitForStarted();
    }
    ~Namesake() {
        process.kill();
        process.waitForFinished();
    }
};

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class DesktopLifecycle : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "needs an X display");
        QVERIFY(!qEnvironmentVariableIsEmpty("PELLORIN_EXE"));
        // The files are compared byte for byte in UTF-8.
        qputenv("LC_ALL", "C.UTF-8");
    }

    // Start-up keeps the terminal quiet: the engine's banner, Qt's informational messages
    // and the notes that no graphics card was found are not printed; the user's own logging
    // rules bring the banner (Qt 6.4 prints it as information, Qt 6.8 as debugging output).
    void startupIsQuietUnlessAsked_data() {
        QTest::addColumn<QByteArray>("rules");
        QTest::addColumn<bool>("banner");
        QTest::newRow("normal use") << QByteArray() << false;
        QTest::newRow("user's rules") << QByteArray("qt.webenginecontext=true") << true;
    }
    void startupIsQuietUnlessAsked() {
        QFETCH(QByteArray, rules);
        QFETCH(bool, banner);
        testenv::ProgramRun run;
        {
            QFile file(run.file(QStringLiteral("web.ini")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(StoredForumList());
        }
        if (rules.isEmpty())
            qunsetenv("QT_LOGGING_RULES");
        else
            qputenv("QT_LOGGING_RULES", rules);
        const bool started = run.start(testenv::ProgramArguments(), true);
        qunsetenv("QT_LOGGING_RULES");
        QVERIFY(started);
        // The engine starts, and says so when asked, before the window is shown.
        QVERIFY(!run.waitForMainWindow().isEmpty());
        QProcess& process = run.process();
        process.setReadChannel(QProcess::StandardError);
        while (process.waitForReadyRead(0)) {
        }
        const QByteArray errors = process.readAllStandardError();
        QVERIFY2(errors.contains("qt.webenginecontext") == banner, errors.constData());
        if (!banner) {
            // Nothing else either, but the note that the sandbox is off when it is.
            for (const QByteArray& line : errors.split('\n'))
                QVERIFY2(line.isEmpty() || line.contains("sandbox is off"), errors.constData());
        }
    }

    // Only the exact lines of the failed search for a graphics card are dropped: a warning
    // that merely resembles one reaches the terminal.
    void onlyGraphicsProbeNotesAreDropped_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("dropped");
        QTest::newRow("6.8 GL context") << QStringLiteral("QXcbIntegration: Cannot create platform "
                                                          "OpenGL context, neither GLX nor EGL are "
                                                          "enabled")
                                        << true;
        QTest::newRow("6.8 vendor") << QStringLiteral("Unable to detect GPU vendor.") << true;
        QTest::newRow("6.8 Vulkan code")
            << QStringLiteral("Failed to create Vulkan instance: -9") << true;
        QTest::newRow("6.4 backend, own line break")
            << QStringLiteral("No suitable graphics backend found\n") << true;
        QTest::newRow("Vulkan, not a code")
            << QStringLiteral("Failed to create Vulkan instance: out of memory") << false;
        QTest::newRow("longer line")
            << QStringLiteral("QRhiGles2: Failed to create context for the window") << false;
        QTest::newRow("other warning")
            << QStringLiteral("QStandardPaths: wrong permissions on runtime directory") << false;
    }
    void onlyGraphicsProbeNotesAreDropped() {
        QFETCH(QString, message);
        QFETCH(bool, dropped);
        QCOMPARE(platform::IsGraphicsProbeNote(message), dropped);
    }

    void closeRequestSavesAndKeepsRunning() {
        testenv::ProgramRun run;
        const QByteArray stored = StoredForumList();
        {
            QFile file(run.file(QStringLiteral("web.ini")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(stored);
        }
        QVERIFY(run.start());
        const QString window = run.waitForMainWindow();
        QVERIFY(!window.isEmpty());
        QTRY_VERIFY(testenv::ProgramRun::isViewable(window));

        QVERIFY(testenv::ProgramRun::requestClose(window));

        // What start-up read comes back unchanged, and the names fill wang.dat.
        QTRY_COMPARE_WITH_TIMEOUT(ReadAll(run.file(QStringLiteral("wang.dat"))).count("\r\n"),
                                  forumlist::kComboListLines, kExitMs);
        QCOMPARE(ReadAll(run.file(QStringLiteral("web.ini"))), stored);
        const QList<QByteArray> lines = stored.split('\n');
        QByteArray names = lines[forumlist::kHomeNameLine] + '\n';
        for (int i = 0; i < kPageSlots; ++i)
            names += lines[forumlist::ForumNameLine(i)] + '\n';
        QCOMPARE(ReadAll(run.file(QStringLiteral("wang.dat"))), names);
        QTRY_VERIFY(!testenv::ProgramRun::isViewable(window));
        QVERIFY(run.running());
    }

    void firstCloseWritesBothFiles() {
        testenv::ProgramRun run;
        QVERIFY(run.start());
        const QString window = run.waitForMainWindow();
        QVERIFY(!window.isEmpty());
        QVERIFY(!QFile::exists(run.file(QStringLiteral("web.ini"))));

        QVERIFY(testenv::ProgramRun::requestClose(window));

        QTRY_COMPARE_WITH_TIMEOUT(ReadAll(run.file(QStringLiteral("wang.dat"))).count("\r\n"),
                                  forumlist::kComboListLines, kExitMs);
        const QByteArray forumList = ReadAll(run.file(QStringLiteral("web.ini")));
        QCOMPARE(forumList.count("\r\n"), forumlist::kLines);
        QVERIFY(forumList.endsWith("\r\n"));
        QCOMPARE(forumList.split('\n')[forumlist::ForumNameLine(0)],
                 QStringLiteral("我的论坛\r").toUtf8());
        QTRY_VERIFY(!testenv::ProgramRun::isViewable(window));
        QVERIFY(run.running());
    }

    void secondCopyAsksWhetherToEndTheFirst_data() {
        QTest::addColumn<bool>("endFirst");
        QTest::newRow("no: the second copy ends") << false;
        QTest::newRow("yes: the first copy is ended") << true;
    }

    void secondCopyAsksWhetherToEndTheFirst() {
        QFETCH(bool, endFirst);
        // A different program that bears the program's name and runs earlier is never
        // touched: only the copy holding the instance lock is ended.
        Namesake namesake;
        QVERIFY(namesake.start());
        testenv::ProgramRun first;
        QVERIFY(first.start());
        QVERIFY(!first.waitForMainWindow().isEmpty());

        testenv::ProgramRun second;
        second.shareHomeWith(first);
        QVERIFY(second.start());
        const QString question = second.waitForWindow(kQuestionTitle);
        QVERIFY(!question.isEmpty());
        QVERIFY(Answer(question, endFirst ? QStringLiteral("y") : QStringLiteral("n")));

        if (!endFirst) {
            QVERIFY(second.process().waitForFinished(kExitMs));
            QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
            QCOMPARE(second.process().exitCode(), 0);
            QVERIFY(first.running());
            QVERIFY(!first.waitForMainWindow(1000).isEmpty());
            return;
        }
        // The running copy, which holds the instance lock, is ended.
        QVERIFY(first.process().waitForFinished(kExitMs));
        QCOMPARE(first.process().exitStatus(), QProcess::CrashExit);
        QCOMPARE(namesake.process.state(), QProcess::Running);
        // Before the main window exists, the only window titled "Pellorin" is the box.
        const QString reopen = second.waitForWindow(platform::kProgramName);
        QVERIFY(!reopen.isEmpty());
        QVERIFY(Answer(reopen, QStringLiteral("Return")));
        QString mainWindow;
        QTRY_VERIFY_WITH_TIMEOUT((mainWindow = second.waitForMainWindow(1000)) != reopen &&
                                     !mainWindow.isEmpty(),
                                 kExitMs);
        QVERIFY(second.running());

        // The copy that went on holds the instance lock now: a third copy asks again.
        testenv::ProgramRun third;
        third.shareHomeWith(first);
        QVERIFY(third.start());
        const QString again = third.waitForWindow(kQuestionTitle);
        QVERIFY(!again.isEmpty());
        QVERIFY(Answer(again, QStringLiteral("n")));
        QVERIFY(third.process().waitForFinished(kExitMs));
        QVERIFY(second.running());
        QCOMPARE(namesake.process.state(), QProcess::Running);
    }
};

int main(int argc, char** argv) {
    testenv::RunInOwnProcessNamespace(argc, argv);
    QCoreApplication app(argc, argv);
    DesktopLifecycle test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_desktop_lifecycle.moc"
