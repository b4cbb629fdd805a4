// web.ini and wang.dat of bad shapes on the real window: odd bytes are shown as far as they
// can be read and written back whole; a file the program cannot read or write is never
// replaced, and a save that fails is told once, in one box, never passed off as done.
#include "form/Cells.h"
#include "support/FilePermissions.h"
#include "support/FormFixture.h"
#include "support/ForumListFile.h"
#include "support/ForumListLayout.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QtTest>
#include <clocale>
#include <sys/stat.h>

using testenv::CrLfLines;

namespace {

constexpr int kLongLineBytes = 10 * 1024 * 1024;
const QString kDesignForumName = QStringLiteral("我的论坛");

// A stored forum list in ASCII, so that it reads the same in every code page.
QStringList StoredTexts() {
    testenv::ForumListFile file;
    for (int line = 1; line <= forumlist::kLines; ++line)
        file.setLine(line - 1, line % 2 ? QStringLiteral("forum name %1").arg(line)
                                        : QStringLiteral("http://127.0.0.1:9/%1").arg(line));
    return file.setCell(kHotkeyLockedCell, QStringLiteral("1")).texts();
}

QList<QByteArray> StoredLines() {
    QList<QByteArray> lines;
    for (const QString& text : StoredTexts())
        lines.append(text.toUtf8());
    return lines;
}

QByteArray JoinCrLf(const QList<QByteArray>& lines) {
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// The peak resident memory of this process so far, in MiB.
long PeakMemoryMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong() / 1024;
    return -1;
}

// What stands where a settings file should be, and how the test makes it.
enum class Thing { StoredFile, Folder };

void Place(const QString& path, Thing thing, const QByteArray& content) {
    if (thing == Thing::Folder) {
        QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
        return;
    }
    testenv::WriteFile(path, content);
}

// The thing is still there as it was put.
void CheckUntouched(const QString& path, Thing thing, const QByteArray& content) {
    if (thing == Thing::Folder) {
        QVERIFY2(QFileInfo(path + QStringLiteral("/inside")).isDir(), qPrintable(path));
        return;
    }
    QCOMPARE(testenv::ReadFile(path), content);
}

} // namespace

class BadSettingsFiles : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QVERIFY(std::setlocale(LC_CTYPE, "C.UTF-8")); }
    void cleanup() { std::setlocale(LC_CTYPE, "C.UTF-8"); }

    // A readable file of odd bytes: each cell shows what its line holds, bytes the code
    // page cannot read as "?", and the close path writes every line back whole. wang.dat
    // holds the same lines, so the combo box meets the same bytes.
    void oddBytesAreShownAndWrittenBack_data() {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QByteArray>("saved");

        const QList<QByteArray> stored = StoredLines();
        const QStringList storedTexts = StoredTexts();
        {
            QList<QByteArray> lines = stored;
            QStringList cells = storedTexts;
            lines[forumlist::kHomeNameLine] = "a\xc3(b"; // a lead byte without its continuation
            cells[forumlist::kHomeNameLine] = "a?(b";
            // overlong form, a byte UTF-8 never uses
            lines[forumlist::kHomeAddressLine] = "\xc0\xaf\xff";
            cells[forumlist::kHomeAddressLine] = "???";
            lines[forumlist::ForumNameLine(0)] =
                "论坛\xe4\xb8"; // cut short right before the line end
            cells[forumlist::ForumNameLine(0)] = "论坛??";
            lines.last() = "\xe4\xb8"; // and at the very end of the file, without a line end
            cells.last() = "??";
            QByteArray file = JoinCrLf(lines);
            file.chop(2);
            QList<QByteArray> saved;
            for (const QString& cell : cells)
                saved.append(cell.toUtf8());
            QTest::newRow("invalid UTF-8")
                << QByteArray("C.UTF-8") << file << cells << JoinCrLf(saved);
        }
        {
            QList<QByteArray> lines = stored;
            QStringList cells = storedTexts;
            lines[forumlist::ForumNameLine(0)] =
                "\xce\xd2\x81"; // "我" and a lead byte before the line end
            cells[forumlist::ForumNameLine(0)] = QStringLiteral("我?");
            lines[forumlist::ForumNameLine(1)] = "\xffx"; // a byte GBK never uses
            cells[forumlist::ForumNameLine(1)] = "?x";
            QList<QByteArray> saved = lines;
            saved[forumlist::ForumNameLine(0)] = "\xce\xd2?";
            saved[forumlist::ForumNameLine(1)] = "?x";
            QTest::newRow("invalid GBK")
                << QByteArray("zh_CN.GBK") << JoinCrLf(lines) << cells << JoinCrLf(saved);
        }
        {
            QList<QByteArray> lines = stored;
            QStringList cells = storedTexts;
            lines[0] = QByteArray("\0", 1);
            cells[0] = QString(QChar(0));
            lines[forumlist::ForumNameLine(0)] = QByteArray("ab\0cd", 5);
            cells[forumlist::ForumNameLine(0)] =
                QString::fromUtf8(lines[forumlist::ForumNameLine(0)]);
            QTest::newRow("NUL bytes")
                << QByteArray("C.UTF-8") << JoinCrLf(lines) << cells << JoinCrLf(lines);
        }
        for (int line : {forumlist::ForumNameLine(0), forumlist::ForumAddressLine(0)}) {
            QList<QByteArray> lines = stored;
            QStringList cells = storedTexts;
            QByteArray longLine(kLongLineBytes, 'x');
            for (int i = 0; i < longLine.size(); i += 97)
                longLine[i] = char('a' + i % 26);
            lines[line] = longLine;
            cells[line] = QString::fromLatin1(longLine);
            QTest::newRow(line == forumlist::ForumNameLine(0) ? "10 MB forum name"
                                                              : "10 MB forum address")
                << QByteArray("C.UTF-8") << JoinCrLf(lines) << cells << JoinCrLf(lines);
        }
    }

    void oddBytesAreShownAndWrittenBack() {
        QFETCH(QByteArray, locale);
        QFETCH(QByteArray, file);
        QFETCH(QStringList, cells);
        QFETCH(QByteArray, saved);
        QVERIFY2(testenv::UseLocale(locale), qPrintable(testenv::MissingLocale(locale)));
        QCOMPARE(cells.size(), forumlist::kLines);

        QElapsedTimer clock;
        clock.start();
        testenv::FormFixture fx(false);
        testenv::WriteFile(fx.folder.file(QStringLiteral("web.ini")), file);
        testenv::WriteFile(fx.folder.file(QStringLiteral("wang.dat")), file);
        Form主页& f = fx.form();
        QVERIFY(Form_Load(f));
        f.show();
        QCoreApplication::processEvents(); // paints every text once
        const qint64 loadMs = clock.restart();

        QCOMPARE(testenv::ForumListTexts(f), cells);
        QCOMPARE(f.Frame1另加[0]->title(), cells[forumlist::ForumNameLine(0)]);
        QCOMPARE(f.Text新加[0]->text(), cells[forumlist::ForumAddressLine(0)]);
        QCOMPARE(testenv::ComboEntries(f), cells);

        f.close();
        const qint64 closeMs = clock.elapsed();
        QCOMPARE(testenv::ReadFile(fx.folder.file(QStringLiteral("web.ini"))), saved);
        QByteArray names = saved.split('\n').value(0) + '\n';
        const QList<QByteArray> savedLines = saved.split('\n');
        for (int i = 0; i < kPageSlots; ++i)
            names += savedLines[forumlist::ForumNameLine(i)] + '\n';
        QCOMPARE(testenv::ReadFile(fx.folder.file(QStringLiteral("wang.dat"))), names);
        QCoreApplication::processEvents();
        QCOMPARE(fx.boxes.texts, QStringList());
        qInfo("%s: start-up and first paint %lld ms, close %lld ms, peak memory %ld MiB",
              QTest::currentDataTag(), loadMs, closeMs, PeakMemoryMiB());
    }

    // Something in the way of a settings file: the window shows what it could read, what
    // cannot be written stays as it was, and the user hears of it once, in one box, however
    // often the window is closed; once the files can be written again, the close path does.
    void somethingInTheWay_data() {
        QTest::addColumn<Thing>("forumList");
        QTest::addColumn<Thing>("comboList");
        QTest::addColumn<bool>("folderReadOnlyAtClose");
        QTest::addColumn<QStringList>("unwritable");

        QTest::newRow("web.ini is a folder")
            << Thing::Folder << Thing::StoredFile << false << QStringList{"web.ini"};
        QTest::newRow("wang.dat is a folder")
            << Thing::StoredFile << Thing::Folder << false << QStringList{"wang.dat"};
        QTest::newRow("both are folders")
            << Thing::Folder << Thing::Folder << false << QStringList{"web.ini", "wang.dat"};
        QTest::newRow("read-only folder at save time")
            << Thing::StoredFile << Thing::StoredFile << true << QStringList{"web.ini", "wang.dat"};
    }

    void somethingInTheWay() {
        QFETCH(Thing, forumList);
        QFETCH(Thing, comboList);
        QFETCH(bool, folderReadOnlyAtClose);
        QFETCH(QStringList, unwritable);

        testenv::FormFixture fx(false);
        Form主页& f = fx.form();
        const QString forumPath = fx.folder.file(QStringLiteral("web.ini"));
        const QString comboPath = fx.folder.file(QStringLiteral("wang.dat"));
        const QByteArray storedForumList = CrLfLines(StoredTexts());
        const QByteArray storedComboList = CrLfLines({"甲", "乙", "丙"});
        Place(forumPath, forumList, storedForumList);
        Place(comboPath, comboList, storedComboList);

        {
            testenv::FilePermissionsApplyToRoot asAnyUser;
            QVERIFY(Form_Load(f));
            // Readable files are shown; what is in the way leaves the design values.
            if (forumList == Thing::Folder)
                QCOMPARE(f.Text3[0]->text(), kDesignForumName);
            else
                QCOMPARE(testenv::ForumListTexts(f), StoredTexts());
            QCOMPARE(testenv::ComboEntries(f), comboList == Thing::StoredFile
                                                   ? QStringList({"甲", "乙", "丙"})
                                                   : QStringList());
            QCoreApplication::processEvents();
            QCOMPARE(fx.boxes.texts, QStringList());

            const QFile::Permissions folderMode = QFile::permissions(fx.folder.path());
            if (folderReadOnlyAtClose)
                QVERIFY(
                    QFile::setPermissions(fx.folder.path(), QFile::ReadOwner | QFile::ExeOwner));
            f.close();
            QTRY_COMPARE(fx.boxes.texts.size(), 1);
            for (const QString& name : unwritable)
                QVERIFY2(fx.boxes.texts[0].contains(fx.folder.file(name)),
                         qPrintable(fx.boxes.texts[0]));
            QCOMPARE(fx.boxes.texts[0].count(fx.folder.path()), unwritable.size());
            QCOMPARE(fx.boxes.titles[0], QStringLiteral("Pellorin"));

            // The same fault at the next close is not told again.
            f.close();
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            QCOMPARE(fx.boxes.texts.size(), 1);
            if (folderReadOnlyAtClose) QVERIFY(QFile::setPermissions(fx.folder.path(), folderMode));
        }

        // What could not be written is as it was; the other file holds the window's cells.
        const QStringList shownTexts = testenv::ForumListTexts(f);
        const bool forumListUnwritable = unwritable.contains(QStringLiteral("web.ini"));
        const bool comboListUnwritable = unwritable.contains(QStringLiteral("wang.dat"));
        if (forumListUnwritable)
            CheckUntouched(forumPath, forumList, storedForumList);
        else
            QCOMPARE(testenv::ReadFile(forumPath), CrLfLines(shownTexts));
        if (comboListUnwritable)
            CheckUntouched(comboPath, comboList, storedComboList);
        else
            QCOMPARE(testenv::ReadFile(comboPath).count("\r\n"), forumlist::kComboListLines);

        // Once nothing is in the way, the close path writes both files, silently.
        if (forumList == Thing::Folder) QVERIFY(QDir(forumPath).removeRecursively());
        if (comboList == Thing::Folder) QVERIFY(QDir(comboPath).removeRecursively());
        f.close();
        QCoreApplication::processEvents();
        QCOMPARE(fx.boxes.texts.size(), 1);
        QCOMPARE(testenv::ReadFile(forumPath), CrLfLines(shownTexts));
        QCOMPARE(testenv::ReadFile(comboPath).count("\r\n"), forumlist::kComboListLines);
    }

    // Random bytes in both files: start-up fills the cells line by line, as far as the file
    // goes, and what the close path writes reads back into the same cells.
    void randomBytesFillCellsLineByLine_data() {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 2u, 3u, 4u})
            QTest::addRow("seed %u", seed) << seed;
    }

    void randomBytesFillCellsLineByLine() {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        // Few line ends in the first files, many in the last ones.
        const int size = 4096 << seed;
        QByteArray file(size, '\0');
        for (char& byte : file) {
            byte = char(random.bounded(256));
            if (random.bounded(1 << (10 - 2 * int(seed))) == 0) byte = '\r';
        }
        const bool endsWithLineEnd = file.endsWith('\r') || file.endsWith("\r\n");
        const int fileLines = int(file.count('\r')) + (endsWithLineEnd ? 0 : 1);

        QStringList shown;
        QByteArray saved;
        {
            testenv::FormFixture fx(false);
            testenv::WriteFile(fx.folder.file(QStringLiteral("web.ini")), file);
            testenv::WriteFile(fx.folder.file(QStringLiteral("wang.dat")), file);
            QVERIFY(Form_Load(fx.form()));
            shown = testenv::ForumListTexts(fx.form());
            QCOMPARE(fx.form().Combo1->count(), fileLines);
            for (int line = 0; line < forumlist::kLines; ++line)
                if (line != forumlist::kHotkeyLockedLine)
                    QVERIFY2(line < fileLines || shown[line].isEmpty(),
                             qPrintable(QString::number(line)));
            QVERIFY(!shown[0].isEmpty() || file.startsWith('\r'));
            fx.form().close();
            saved = testenv::ReadFile(fx.folder.file(QStringLiteral("web.ini")));
            QCOMPARE(saved.count("\r\n"), forumlist::kLines);
            QCOMPARE(testenv::ReadFile(fx.folder.file(QStringLiteral("wang.dat"))).count("\r\n"),
                     forumlist::kComboListLines);
            QCoreApplication::processEvents();
            QCOMPARE(fx.boxes.texts, QStringList());
        }
        testenv::FormFixture again(false);
        testenv::WriteFile(again.folder.file(QStringLiteral("web.ini")), saved);
        QVERIFY(Form_Load(again.form()));
        QCOMPARE(testenv::ForumListTexts(again.form()), shown);
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BadSettingsFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_bad_settings_files.moc"
