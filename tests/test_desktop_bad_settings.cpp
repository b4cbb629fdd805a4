// The real program with bad settings files: it starts and shows its window with files of
// random bytes, NUL bytes or a 10 MB line, and its close path writes them back whole; with
// a folder where wang.dat belongs it says once, in a box, that the file was not written, and
// goes on running. Start-up time and peak memory are reported.
#include "form/Cells.h"
#include "support/ForumListFile.h"
#include "support/ProgramRun.h"
#include "support/TestEnv.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>

namespace {
constexpr int kWaitMs = 60000;
constexpr int kLongLineBytes = 10 * 1024 * 1024;
// The start page is the only page start-up loads; it never leaves the loopback interface.
const QByteArray kStartAddress = "http://127.0.0.1:9/";

QByteArray CrLf(const QList<QByteArray>& lines) {
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

QList<QByteArray> PlainLines() {
    testenv::ForumListFile file;
    for (int line = 1; line <= forumlist::kLines; ++line)
        file.setLineBytes(line - 1, (line % 2 ? "forum name " : "http://127.0.0.1:9/") +
                                        QByteArray::number(line));
    file.setLineBytes(forumlist::kHomeAddressLine, kStartAddress);
    file.setCell(kHotkeyLockedCell, QStringLiteral("1"));
    return file.lines();
}

// Random bytes, no CR among them, in each line but the start address.
QList<QByteArray> RandomLines() {
    QRandomGenerator random(4242);
    QList<QByteArray> lines = PlainLines();
    for (int line = 0; line < forumlist::kLines; ++line) {
        if (line == forumlist::kHomeAddressLine || line == forumlist::kHotkeyLockedLine) continue;
        QByteArray bytes(int(random.bounded(1, 200)), '\0');
        for (char& byte : bytes)
            do
                byte = char(random.bounded(256));
            while (byte == '\r');
        lines[line] = bytes;
    }
    return lines;
}

bool IsAscii(const QByteArray& bytes) {
    for (char byte : bytes)
        if (uchar(byte) >= 0x80) return false;
    return true;
}

// A figure of /proc/<pid>/status in MiB, e.g. the peak resident memory "VmHWM".
long StatusMiB(qint64 pid, const QByteArray& field) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLong() / 1024;
    return -1;
}

// Program windows titled "Pellorin" on the screen besides the main window: message boxes.
QStringList MessageBoxes(const testenv::ProgramRun& run, const QString& mainWindow) {
    QStringList boxes = testenv::SearchWindows(
        {QStringLiteral("--all"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
         QString::number(run.pid()), QStringLiteral("--name"), QStringLiteral("^Pellorin$")});
    boxes.removeAll(mainWindow);
    return boxes;
}
} // namespace

class DesktopBadSettings : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "needs an X display");
        QVERIFY(!qEnvironmentVariableIsEmpty("PELLORIN_EXE"));
        qputenv("LC_ALL", "C.UTF-8");
    }

    void oddFilesAreShownAndWrittenBack_data() {
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::newRow("plain") << PlainLines();
        QTest::newRow("random bytes") << RandomLines();
        QList<QByteArray> nul = PlainLines();
        nul[0] = QByteArray("\0", 1);
        nul[forumlist::ForumNameLine(0)] = QByteArray("forum\0name", 10);
        QTest::newRow("NUL bytes") << nul;
        QList<QByteArray> longLine = PlainLines();
        longLine[forumlist::ForumNameLine(0)] = QByteArray(kLongLineBytes, 'n');
        QTest::newRow("10 MB forum name") << longLine;
    }

    void oddFilesAreShownAndWrittenBack() {
        QFETCH(QList<QByteArray>, lines);
        testenv::ProgramRun run;
        testenv::WriteFile(run.file(QStringLiteral("web.ini")), CrLf(lines));
        testenv::WriteFile(run.file(QStringLiteral("wang.dat")), CrLf(lines));
        QElapsedTimer clock;
        clock.start();
        QVERIFY(run.start());
        const QString window = run.waitForMainWindow(kWaitMs);
        QVERIFY(!window.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(testenv::ProgramRun::isViewable(window), kWaitMs);
        const qint64 shownMs = clock.restart();
        const long peakMiB = StatusMiB(run.pid(), "VmHWM");

        QVERIFY(testenv::ProgramRun::requestClose(window));
        QTRY_COMPARE_WITH_TIMEOUT(
            testenv::ReadFile(run.file(QStringLiteral("wang.dat"))).count("\r\n"),
            forumlist::kComboListLines, kWaitMs);
        const qint64 closeMs = clock.elapsed();
        QTRY_VERIFY_WITH_TIMEOUT(!testenv::ProgramRun::isViewable(window), kWaitMs);
        QVERIFY(run.running());
        QCOMPARE(MessageBoxes(run, window), QStringList());

        // Lines hold no CR, so CR LF only ever ends one.
        const QByteArray saved = testenv::ReadFile(run.file(QStringLiteral("web.ini")));
        QCOMPARE(saved.count("\r\n"), forumlist::kLines);
        QVERIFY(saved.endsWith("\r\n"));
        const QList<QByteArray> savedLines = saved.chopped(2).split('\r');
        for (int line = 0; line < forumlist::kLines; ++line) {
            const QByteArray text = line == 0 ? savedLines[0] : savedLines[line].mid(1);
            if (IsAscii(lines[line])) QCOMPARE(text, lines[line]);
        }
        qInfo("%s: window shown after %lld ms, peak memory %ld MiB; close wrote both files "
              "in %lld ms",
              QTest::currentDataTag(), shownMs, peakMiB, closeMs);
    }

    void folderWhereWangDatBelongs() {
        testenv::ProgramRun run;
        const QByteArray forumList = CrLf(PlainLines());
        testenv::WriteFile(run.file(QStringLiteral("web.ini")), forumList);
        QVERIFY(QDir().mkpath(run.file(QStringLiteral("wang.dat/inside"))));
        QVERIFY(run.start());
        const QString window = run.waitForMainWindow(kWaitMs);
        QVERIFY(!window.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(testenv::ProgramRun::isViewable(window), kWaitMs);
        QCOMPARE(MessageBoxes(run, window), QStringList()); // nothing to say at start-up

        QVERIFY(testenv::ProgramRun::requestClose(window));
        QStringList boxes;
        QTRY_COMPARE_WITH_TIMEOUT((boxes = MessageBoxes(run, window)).size(), 1, kWaitMs);
        QVERIFY(!testenv::ProgramRun::isViewable(window));
        QCOMPARE(testenv::ReadFile(run.file(QStringLiteral("web.ini"))), forumList);
        QVERIFY(QFileInfo(run.file(QStringLiteral("wang.dat/inside"))).isDir());

        // OK closes the box; the program goes on, out of sight.
        QVERIFY(testenv::RunTool(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"),
                                                             QStringLiteral("--sync"), boxes[0]})
                    .isEmpty());
        // Not xdotool's --window: the release would go to a box that is gone.
        testenv::RunTool(QStringLiteral("xdotool"),
                         {QStringLiteral("key"), QStringLiteral("Return")});
        QTRY_COMPARE_WITH_TIMEOUT(MessageBoxes(run, window), QStringList(), kWaitMs);
        QVERIFY(run.running());
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    DesktopBadSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_desktop_bad_settings.moc"
