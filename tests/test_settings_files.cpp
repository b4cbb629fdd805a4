// web.ini and wang.dat: what the close path writes byte for byte, what start-up reads back,
// the locale's code page, files that cannot be read, and saves cut short by a killed process.
#include "form/Cells.h"
#include "form/DefaultAddresses.h"
#include "settings/ForumListFiles.h"
#include "settings/SettingsFiles.h"
#include "support/FilePermissions.h"
#include "support/FormFixture.h"
#include "support/ForumListFile.h"
#include "support/ForumListLayout.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kSaveLoopArgument = "--save-forever";
constexpr int kInterruptedSaves = 40;
constexpr int kLongLine = 4000; // long lines make a save take long enough to be cut short

// 110 texts that differ from each other and from every design value: spaces at both ends
// kept, Chinese names, one empty cell.
QStringList DistinctTexts() {
    testenv::ForumListFile file;
    for (int line = 1; line <= forumlist::kLines; ++line)
        file.setLine(line - 1, line % 2 == 1
                                   ? QStringLiteral(" 论坛%1 name ").arg(line)
                                   : QStringLiteral("http://127.0.0.1:8%1/forum?x=%1").arg(line));
    return file.setLine(forumlist::ForumAddressLine(28), QString())
        .setCell(kHotkeyLockedCell, QStringLiteral("1")) // start-up keeps only "1" there
        .texts();
}

QByteArray CrLfLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

// The per-user value, written as a user would into the file the program reads:
// [settings] text=... in Pellorin/Pellorin.ini of the user's configuration folder.
void SetPerUserValue(const QString& value) {
    const QString path = QSettings(QSettings::IniFormat, QSettings::UserScope,
                                   QStringLiteral("Pellorin"), QStringLiteral("Pellorin"))
                             .fileName();
    QVERIFY(path.endsWith(QStringLiteral("/Pellorin/Pellorin.ini")));
    QFile::remove(path);
    if (value.isNull()) return;
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    testenv::WriteFile(path, "[settings]\ntext=" + value.toUtf8() + "\n");
}

// The child process of interruptedSaveLeavesWholeFile: saves two different forum lists
// in turn until it is killed.
int SaveForever(const QString& path) {
    QStringList first, second;
    for (int line = 0; line < forumlist::kLines; ++line) {
        first.append(QString(kLongLine, QLatin1Char('a' + line % 26)));
        second.append(QString(kLongLine, QLatin1Char('A' + line % 26)));
    }
    std::printf("saving\n");
    std::fflush(stdout);
    for (;;) {
        settings::WriteLines(path, first);
        settings::WriteLines(path, second);
    }
}

} // namespace

class SettingsFiles : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // Byte comparisons below are in UTF-8 unless a test picks another code page.
        QVERIFY(std::setlocale(LC_CTYPE, "C.UTF-8"));
    }
    void cleanup() {
        std::setlocale(LC_CTYPE, "C.UTF-8");
        SetPerUserValue(QString());
    }

    void roundTripRestoresEveryCell() {
        const QStringList texts = DistinctTexts();
        QStringList comboEntries = {texts[forumlist::kHomeNameLine]};
        for (int i = 0; i < kPageSlots; ++i)
            comboEntries.append(texts[forumlist::ForumNameLine(i)]);

        QByteArray forumList, comboList;
        {
            testenv::FormFixture fx(false);
            const std::vector<QLineEdit*> cells = testenv::ForumListCells(fx.form());
            for (int line = 0; line < forumlist::kLines; ++line)
                cells[line]->setText(texts[line]);
            保存模块::SaveForumList(fx.form());
            保存模块::SaveComboList(fx.form());
            forumList = testenv::ReadFile(fx.folder.file(QStringLiteral("web.ini")));
            comboList = testenv::ReadFile(fx.folder.file(QStringLiteral("wang.dat")));
        }
        QCOMPARE(forumList.count("\r\n"), forumlist::kLines);
        QCOMPARE(forumList, CrLfLines(texts));
        QCOMPARE(comboList.count("\r\n"), forumlist::kComboListLines);
        QCOMPARE(comboList, CrLfLines(comboEntries));

        testenv::FormFixture fx(false);
        testenv::WriteFile(fx.folder.file(QStringLiteral("web.ini")), forumList);
        testenv::WriteFile(fx.folder.file(QStringLiteral("wang.dat")), comboList);
        QVERIFY(Form_Load(fx.form()));
        QCOMPARE(testenv::ForumListTexts(fx.form()), texts);
        QStringList loadedEntries;
        for (int i = 0; i < fx.form().Combo1->count(); ++i)
            loadedEntries.append(fx.form().Combo1->itemText(i));
        QCOMPARE(loadedEntries, comboEntries);

        // Saving what was loaded gives the same bytes again.
        fx.form().close();
        QCOMPARE(testenv::ReadFile(fx.folder.file(QStringLiteral("web.ini"))), forumList);
        QCOMPARE(testenv::ReadFile(fx.folder.file(QStringLiteral("wang.dat"))), comboList);
    }

    void loadForumList_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("perUserValue");
        QTest::addColumn<QStringList>("cells");

        const QStringList texts = DistinctTexts();
        QStringList first104 = texts.mid(0, forumlist::kFirstSettingsLine);
        QStringList padded = first104;
        while (padded.size() < forumlist::kLines)
            padded.append(QString());

        QTest::newRow("CR LF") << CrLfLines(texts) << QString() << texts;
        QTest::newRow("no line end after the last line")
            << CrLfLines(texts).chopped(2) << QString() << texts;
        QTest::newRow("CR only") << CrLfLines(texts).replace("\r\n", "\r") << QString() << texts;
        QTest::newRow("104 lines: settings cells and the key's name empty")
            << CrLfLines(first104) << QString() << padded;
        QStringList longer = texts;
        longer << "line 111"
               << "line 112"
               << ""
               << "line 114";
        QTest::newRow("lines past 110 are ignored") << CrLfLines(longer) << QString() << texts;
        QStringList emptyFirst = texts;
        emptyFirst[0].clear();
        QTest::newRow("empty first line empties the home name despite the per-user value")
            << CrLfLines(emptyFirst) << QStringLiteral("家园") << emptyFirst;
        QTest::newRow("the per-user value counts only without web.ini")
            << CrLfLines(texts) << QStringLiteral("家园") << texts;
    }

    void loadForumList() {
        QFETCH(QByteArray, file);
        QFETCH(QString, perUserValue);
        QFETCH(QStringList, cells);
        SetPerUserValue(perUserValue);
        testenv::FormFixture fx(false);
        testenv::WriteFile(fx.folder.file(QStringLiteral("web.ini")), file);
        保存模块::LoadForumList(fx.form());
        QCOMPARE(testenv::ForumListTexts(fx.form()), cells);
        QVERIFY(fx.boxes.texts.isEmpty());
    }

    void firstRunWithoutFiles() {
        // A comma is part of the text, not a list separator.
        SetPerUserValue(QStringLiteral("家园,首页"));
        testenv::FormFixture fx(false);
        Form主页& f = fx.form();
        QVERIFY(Form_Load(f));

        QCOMPARE(f.Tex原主页[0]->text(), QStringLiteral("家园,首页"));
        QCOMPARE(f.Frame1->title(), QStringLiteral("家园,首页"));
        QCOMPARE(f.Combo1->currentText(), QStringLiteral("家园,首页"));
        QCOMPARE(f.Combo1->count(), 0);
        QCOMPARE(f.Text3[0]->text(), QStringLiteral("我的论坛"));
        QCOMPARE(f.Text2[0]->text(), DefaultForumAddress());
        QCOMPARE(f.Frame1另加[0]->title(), QStringLiteral("我的论坛"));
        for (int i = 1; i < kPageSlots; ++i) {
            QCOMPARE(f.Text3[i]->text(), QString());
            QCOMPARE(f.Text2[i]->text(), QStringLiteral("http://"));
            QCOMPARE(f.Frame1另加[i]->title(), QString());
        }
        for (int i = 0; i < kPageSlots; ++i)
            QCOMPARE(f.Text新加[i]->text(), f.Text2[i]->text());
        QCOMPARE(f.Text3[kPromptCell]->text(), QStringLiteral("在下面一行写上“1”为自动打开页面："));
        QCOMPARE(f.Text3[kUnusedCell53]->text(), QStringLiteral("0"));
        QCOMPARE(f.Text3[kUnusedCell54]->text(), QStringLiteral("0"));
        QCOMPARE(f.Text3[kHotkeyLockedCell]->text(), QStringLiteral("1"));
        // Start-up creates no file; only a close request writes them.
        QVERIFY(!QFile::exists(fx.folder.file(QStringLiteral("web.ini"))));
        QVERIFY(!QFile::exists(fx.folder.file(QStringLiteral("wang.dat"))));
        QVERIFY(fx.boxes.texts.isEmpty());
    }

    void loadComboList_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("CR LF after the last line adds no entry")
            << QByteArray("甲\r\nb\r\nc\r\n") << QStringList{"甲", "b", "c"};
        QTest::newRow("a last line without CR LF is an entry")
            << QByteArray("甲\r\nb\r\nc") << QStringList{"甲", "b", "c"};
        QTest::newRow("empty lines and duplicates are entries, unsorted")
            << QByteArray("z\r\n\r\na\r\nz\r\n") << QStringList{"z", "", "a", "z"};
        QTest::newRow("CR only") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
    }

    void loadComboList() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, entries);
        testenv::FormFixture fx(false);
        testenv::WriteFile(fx.folder.file(QStringLiteral("wang.dat")), file);
        QVERIFY(Form_Load(fx.form()));
        QStringList loaded;
        for (int i = 0; i < fx.form().Combo1->count(); ++i)
            loaded.append(fx.form().Combo1->itemText(i));
        QCOMPARE(loaded, entries);
    }

    void codePage_data() {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("GBK") << QByteArray("zh_CN.GBK") << QStringLiteral("我的论坛")
                             << QByteArray::fromHex("ced2b5c4c2dbccb3")
                             << QStringLiteral("我的论坛");
        QTest::newRow("GBK: a character it cannot hold becomes ?")
            << QByteArray("zh_CN.GBK") << QStringLiteral("论😀坛")
            << QByteArray::fromHex("c2db3fccb3") << QStringLiteral("论?坛");
        QTest::newRow("UTF-8") << QByteArray("C.UTF-8") << QStringLiteral("我的论坛")
                               << QStringLiteral("我的论坛").toUtf8() << QStringLiteral("我的论坛");
        QTest::newRow("C locale counts as UTF-8")
            << QByteArray("C") << QStringLiteral("论😀坛") << QStringLiteral("论😀坛").toUtf8()
            << QStringLiteral("论😀坛");
    }

    void codePage() {
        QFETCH(QByteArray, locale);
        QFETCH(QString, name);
        QFETCH(QByteArray, stored);
        QFETCH(QString, readBack);
        QVERIFY2(testenv::UseLocale(locale), qPrintable(testenv::MissingLocale(locale)));
        constexpr int kForum = 7;
        QByteArray forumList, comboList;
        {
            testenv::FormFixture fx(false);
            fx.form().Tex原主页[0]->setText(name);
            fx.form().Text3[kForum]->setText(name);
            保存模块::SaveForumList(fx.form());
            保存模块::SaveComboList(fx.form());
            forumList = testenv::ReadFile(fx.folder.file(QStringLiteral("web.ini")));
            comboList = testenv::ReadFile(fx.folder.file(QStringLiteral("wang.dat")));
        }
        const QList<QByteArray> forumLines = forumList.split('\n');
        QCOMPARE(forumLines[forumlist::kHomeNameLine], stored + '\r');
        QCOMPARE(forumLines[forumlist::ForumNameLine(kForum)], stored + '\r');
        const QList<QByteArray> comboLines = comboList.split('\n');
        QCOMPARE(comboLines[0], stored + '\r');
        QCOMPARE(comboLines[1 + kForum], stored + '\r');

        testenv::FormFixture fx(false);
        testenv::WriteFile(fx.folder.file(QStringLiteral("web.ini")), forumList);
        testenv::WriteFile(fx.folder.file(QStringLiteral("wang.dat")), comboList);
        QVERIFY(Form_Load(fx.form()));
        QCOMPARE(fx.form().Tex原主页[0]->text(), readBack);
        QCOMPARE(fx.form().Text3[kForum]->text(), readBack);
        QCOMPARE(fx.form().Frame1另加[kForum]->title(), readBack);
        QCOMPARE(fx.form().Combo1->itemText(1 + kForum), readBack);
    }

    void unreadableForumListIsKept_data() {
        QTest::addColumn<bool>("openRefused"); // else opening works and reading fails
        QTest::newRow("cannot be opened") << true;
        QTest::newRow("cannot be read") << false;
    }

    void unreadableForumListIsKept() {
        QFETCH(bool, openRefused);
        testenv::FormFixture fx(false);
        const QString path = fx.folder.file(QStringLiteral("web.ini"));
        const QByteArray stored = CrLfLines(DistinctTexts());
        // /proc/self/mem opens as a regular file, and reading its first page fails (EIO).
        const QString readFails = QStringLiteral("/proc/self/mem");
        if (openRefused) {
            testenv::WriteFile(path, stored);
            QVERIFY(QFile::setPermissions(path, {}));
        } else {
            QVERIFY(QFile::link(readFails, path));
        }

        {
            testenv::FilePermissionsApplyToRoot asAnyUser;
            QVERIFY(Form_Load(fx.form()));
            fx.form().close();
            fx.form().close();
        }

        // One message, and the design values in the window.
        QCOMPARE(fx.boxes.texts.size(), 1);
        QVERIFY(fx.boxes.texts[0].contains(path));
        QCOMPARE(fx.boxes.titles[0], QStringLiteral("Pellorin"));
        QCOMPARE(fx.form().Text3[0]->text(), QStringLiteral("我的论坛"));
        // The file was neither replaced nor written.
        if (openRefused) {
            struct stat info {};
            QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
            QCOMPARE(info.st_mode & 07777, 0u);
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
            QCOMPARE(testenv::ReadFile(path), stored);
        } else {
            QCOMPARE(QFileInfo(path).symLinkTarget(), readFails);
        }
        // The other file is still saved on close.
        QCOMPARE(testenv::ReadFile(fx.folder.file(QStringLiteral("wang.dat"))).count("\r\n"),
                 forumlist::kComboListLines);
    }

    // web.ini kept elsewhere through a symbolic link: the save replaces the file it points to
    // and the link stays. What a save cut short left beside either file goes at start.
    void linkedForumListAndLeftoversOfCutSaves() {
        QTemporaryDir elsewhere;
        const QString real = elsewhere.filePath(QStringLiteral("forums.ini"));
        testenv::WriteFile(real, CrLfLines(DistinctTexts()));
        testenv::FormFixture fx(false);
        const QString link = fx.folder.file(QStringLiteral("web.ini"));
        QVERIFY(QFile::link(real, link));
        const QStringList cut = {real + QStringLiteral(".part-a1B2c3"),
                                 fx.folder.file(QStringLiteral("wang.dat.part-Zz9Yy8"))};
        const QStringList kept = {fx.folder.file(QStringLiteral("web.ini.backup")),
                                  fx.folder.file(QStringLiteral("wang.dat.part-toolong"))};
        for (const QString& path : cut + kept)
            testenv::WriteFile(path, "left over");

        QVERIFY(Form_Load(fx.form()));
        QCOMPARE(fx.form().Text3[0]->text(), DistinctTexts()[2]);
        for (const QString& path : cut)
            QVERIFY2(!QFile::exists(path), qPrintable(path));
        for (const QString& path : kept)
            QVERIFY2(QFile::exists(path), qPrintable(path));

        fx.form().Text3[0]->setText(QStringLiteral("新的名字"));
        fx.form().close();
        QCOMPARE(QFileInfo(link).symLinkTarget(), real);
        QVERIFY(testenv::ReadFile(real).contains("新的名字"));
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files), QStringList{"forums.ini"});
        QVERIFY(fx.boxes.texts.isEmpty());
    }

    void interruptedSaveLeavesWholeFile() {
        testenv::ProgramFolder folder;
        const QString path = folder.file(QStringLiteral("web.ini"));
        QStringList older;
        for (int line = 0; line < forumlist::kLines; ++line)
            older.append(QStringLiteral("older %1").arg(line));
        QVERIFY(settings::WriteLines(path, older));

        // Every complete file the child can leave behind.
        QSet<QByteArray> whole = {CrLfLines(older)};
        for (QChar first : {QLatin1Char('a'), QLatin1Char('A')}) {
            QStringList lines;
            for (int line = 0; line < forumlist::kLines; ++line)
                lines.append(QString(kLongLine, QChar(first.unicode() + line % 26)));
            whole.insert(CrLfLines(lines));
        }

        for (int run = 0; run < kInterruptedSaves; ++run) {
            QProcess saver;
            saver.start(QCoreApplication::applicationFilePath(),
                        {QString::fromLatin1(kSaveLoopArgument), path});
            QVERIFY(saver.waitForReadyRead(10000));
            // A random moment within a few saves.
            QThread::usleep(QRandomGenerator::global()->bounded(1, 40000));
            ::kill(pid_t(saver.processId()), SIGKILL);
            QVERIFY(saver.waitForFinished(5000));
            QVERIFY2(whole.contains(testenv::ReadFile(path)), qPrintable(QString::number(run)));
        }
    }
};

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], kSaveLoopArgument) == 0)
        return SaveForever(QString::fromLocal8Bit(argv[2]));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SettingsFiles test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_settings_files.moc"
