// The settings-file loader against generated and mutated files, in a deterministic loop
// bounded in iterations and seconds. Files made of known lines, joined by CR or CR LF, must
// fill the cells line by line; mutations of real web.ini and wang.dat files the program
// wrote (tests/fuzz_corpus) must load without a CR in any cell. What the close path writes
// back must load into the same cells again. A few files worked out by hand pin down where
// a line ends.
#include "settings/ForumListFiles.h"
#include "support/FormFixture.h"
#include "support/ForumListLayout.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QtTest>
#include <clocale>

namespace {

constexpr quint32 kSeed = 20240611;
constexpr int kMaxIterations = 200000;
constexpr int kDefaultSeconds = 15; // PELLORIN_FUZZ_SECONDS runs it longer
constexpr int kMaxInputBytes = 64 * 1024;
const char* const kLocales[] = {"C.UTF-8", "zh_CN.GBK"};

bool IsAscii(const QByteArray& bytes) {
    for (char byte : bytes)
        if (uchar(byte) >= 0x80) return false;
    return true;
}

class Mutator {
  public:
    explicit Mutator(QList<QByteArray> corpus) : corpus_(std::move(corpus)) {}

    QByteArray next() {
        QByteArray data = pick();
        const int steps = 1 + int(random_.bounded(5));
        for (int step = 0; step < steps; ++step)
            mutate(data);
        data.truncate(kMaxInputBytes);
        return data;
    }
    QRandomGenerator& random() { return random_; }

  private:
    QByteArray pick() { return corpus_[random_.bounded(int(corpus_.size()))]; }
    int position(const QByteArray& data, int extra = 0) {
        return int(random_.bounded(int(data.size()) + extra));
    }

    void mutate(QByteArray& data) {
        static const QByteArray kLineBytes[] = {"\r", "\n", "\r\n", "\n\r", QByteArray(1, '\0')};
        switch (random_.bounded(8)) {
        case 0: // flip one bit
            if (!data.isEmpty()) data[position(data)] ^= char(1 << random_.bounded(8));
            break;
        case 1: // insert a few random bytes
            for (int n = 1 + int(random_.bounded(8)); n > 0; --n)
                data.insert(position(data, 1), char(random_.bounded(256)));
            break;
        case 2: // delete a range
            if (!data.isEmpty()) data.remove(position(data), 1 + int(random_.bounded(32)));
            break;
        case 3: // a line end, a stray LF or a NUL byte
            data.insert(position(data, 1), kLineBytes[random_.bounded(5)]);
            break;
        case 4: { // splice in a piece of another file
            const QByteArray other = pick();
            const int from = position(other);
            data.insert(position(data, 1), other.mid(from, 1 + int(random_.bounded(200))));
            break;
        }
        case 5: { // repeat a piece: long lines, many lines
            if (data.isEmpty()) break;
            const int from = position(data);
            const QByteArray piece = data.mid(from, 1 + int(random_.bounded(64)));
            data.insert(from, piece.repeated(1 + int(random_.bounded(100))));
            break;
        }
        case 6: // cut the file short
            data.truncate(position(data, 1));
            break;
        default: // overwrite a byte with a high one: code-page lead and trail bytes
            if (!data.isEmpty()) data[position(data)] = char(0x80 + random_.bounded(0x80));
            break;
        }
    }

    QList<QByteArray> corpus_;
    QRandomGenerator random_{kSeed};
};

// A file made of known lines: random bytes without CR, each line ended by CR or CR LF. A
// bare CR goes only before a line that does not start with LF, which would make it a CR
// LF; the last line has its end unless it is empty and the lines are not (an empty last
// line without one is no line at all).
struct MadeFile {
    QList<QByteArray> lines;
    QByteArray bytes;
};

MadeFile MakeFile(QRandomGenerator& random, int maxLines) {
    static const char kSpecial[] = {'\n', '\0', 'a', ' ', char(0xb0), char(0xe4)};
    MadeFile made;
    const int count = int(random.bounded(maxLines + 1));
    for (int n = 0; n < count; ++n) {
        QByteArray line;
        for (int length = int(random.bounded(12)); length > 0; --length) {
            const char byte = random.bounded(3) == 0 ? kSpecial[random.bounded(6)]
                                                     : char(0x20 + random.bounded(0x5f));
            line.append(byte);
        }
        made.lines.append(line);
    }
    for (int n = 0; n < count; ++n) {
        made.bytes += made.lines[n];
        const bool last = n + 1 == count;
        const bool nextStartsWithLf = !last && made.lines[n + 1].startsWith('\n');
        if (last && !made.lines[n].isEmpty() && random.bounded(2) == 0) break; // no end
        made.bytes += nextStartsWithLf || random.bounded(2) ? "\r\n" : "\r";
    }
    return made;
}

QList<QByteArray> ReadCorpus() {
    QString folder = qEnvironmentVariable("PELLORIN_SOURCE_DIR");
    folder = folder.isEmpty() ? QFINDTESTDATA("fuzz_corpus")
                              : folder + QStringLiteral("/tests/fuzz_corpus");
    QList<QByteArray> corpus;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files, QDir::Name))
        corpus.append(testenv::ReadFile(file.filePath()));
    return corpus;
}

// Keeps a failing input where it can be looked at again.
QString KeepInput(const QByteArray& input, int iteration, const char* which) {
    const QString path = QDir::temp().filePath(
        QStringLiteral("pellorin-fuzz-%1-%2").arg(iteration).arg(QLatin1String(which)));
    testenv::WriteFile(path, input);
    return path;
}

} // namespace

// Checks one property of the current input; `fail` keeps the input and reports.
#define FUZZ_CHECK(condition, what)                                                                \
    if (!(condition)) {                                                                            \
        fail(what);                                                                                \
        return;                                                                                    \
    }

class SettingsFuzz : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QVERIFY(testenv::UseLocale("C.UTF-8")); }

    // Where lines end, worked out by hand: at CR or CR LF; a lone LF is part of its line,
    // and a line end after the last line adds no empty line.
    void lineEndsWorkedOutByHand_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("lines"); // the first cells, or the combo entries
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        QTest::newRow("no end after the last line")
            << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("empty line") << QByteArray("a\r\n\r\nb") << QStringList{"a", "", "b"};
        QTest::newRow("CR, then CR LF") << QByteArray("a\r\r\nb") << QStringList{"a", "", "b"};
        QTest::newRow("lone LF") << QByteArray("a\nb\r\n") << QStringList{"a\nb"};
        QTest::newRow("LF before CR") << QByteArray("a\n\rb") << QStringList{"a\n", "b"};
        QTest::newRow("LF after CR LF") << QByteArray("a\r\n\nb") << QStringList{"a", "\nb"};
        QTest::newRow("LF CR LF") << QByteArray("a\n\r\nb\r\n") << QStringList{"a\n", "b"};
        QTest::newRow("empty first line") << QByteArray("\r\na") << QStringList{"", "a"};
        QTest::newRow("only a line end") << QByteArray("\r\n") << QStringList{""};
    }
    void lineEndsWorkedOutByHand() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, lines);
        testenv::FormFixture fx(false);
        Form主页& f = fx.form();
        testenv::WriteFile(fx.folder.file(QStringLiteral("web.ini")), file);
        testenv::WriteFile(fx.folder.file(QStringLiteral("wang.dat")), file);
        保存模块::LoadForumList(f);
        保存模块::LoadComboList(f);
        QStringList expected = lines;
        while (expected.size() < forumlist::kLines)
            expected.append(QString());
        QCOMPARE(testenv::ForumListTexts(f), expected);
        QCOMPARE(testenv::ComboEntries(f), lines);
    }

    void mutatedFilesLoadLineByLineAndSaveStably() {
        const QList<QByteArray> corpus = ReadCorpus();
        QVERIFY2(corpus.size() >= 4, "tests/fuzz_corpus holds the seed files");
        const int seconds = qEnvironmentVariableIsSet("PELLORIN_FUZZ_SECONDS")
                                ? qEnvironmentVariableIntValue("PELLORIN_FUZZ_SECONDS")
                                : kDefaultSeconds;

        testenv::FormFixture fx(false);
        Form主页& f = fx.form();
        QVERIFY(Form_Load(f)); // the window as it runs, its page slots laid out
        const QString forumPath = fx.folder.file(QStringLiteral("web.ini"));
        const QString comboPath = fx.folder.file(QStringLiteral("wang.dat"));
        Mutator mutator(corpus);
        QElapsedTimer clock;
        clock.start();
        int iteration = 0;
        qint64 bytesLoaded = 0;
        for (; iteration < kMaxIterations && clock.elapsed() < seconds * 1000; ++iteration) {
            const char* locale = kLocales[mutator.random().bounded(2)];
            QVERIFY2(testenv::UseLocale(locale), qPrintable(testenv::MissingLocale(locale)));
            // Every other input is made of known lines, the others are mutated files.
            const bool made = iteration % 2 == 0;
            const MadeFile madeForums = MakeFile(mutator.random(), forumlist::kLines + 20);
            const MadeFile madeCombo = MakeFile(mutator.random(), 60);
            const QByteArray forumInput = made ? madeForums.bytes : mutator.next();
            const QByteArray comboInput = made ? madeCombo.bytes : mutator.next();
            bytesLoaded += forumInput.size() + comboInput.size();
            testenv::WriteFile(forumPath, forumInput);
            testenv::WriteFile(comboPath, comboInput);
            // Only a failing input is kept, with where it failed.
            const auto fail = [&](const QString& what) {
                const QString message =
                    QStringLiteral("%1 at iteration %2 (%3): inputs kept in %4 and %5")
                        .arg(what)
                        .arg(iteration)
                        .arg(QLatin1String(locale))
                        .arg(KeepInput(forumInput, iteration, "web.ini"),
                             KeepInput(comboInput, iteration, "wang.dat"));
                QTest::qFail(qPrintable(message), __FILE__, __LINE__);
            };
            f.Combo1->clear();
            保存模块::LoadForumList(f);
            保存模块::LoadComboList(f);

            // No cell holds a CR; the cells of a made file hold its lines in order, as far
            // as the file goes, and only them.
            const QStringList cells = testenv::ForumListTexts(f);
            for (int line = 0; line < forumlist::kLines; ++line) {
                FUZZ_CHECK(!cells[line].contains(QLatin1Char('\r')),
                           QStringLiteral("CR in cell %1").arg(line));
                if (!made) continue;
                const QByteArray raw = madeForums.lines.value(line);
                FUZZ_CHECK(cells[line].isEmpty() == raw.isEmpty(),
                           QStringLiteral("cell %1 empty or not").arg(line));
                if (IsAscii(raw))
                    FUZZ_CHECK(cells[line] == QString::fromLatin1(raw),
                               QStringLiteral("cell %1").arg(line));
            }
            const int slot = int(mutator.random().bounded(kPageSlots));
            FUZZ_CHECK(f.Frame1另加[slot]->title() == f.Text3[slot]->text(), "frame caption");
            FUZZ_CHECK(f.Text新加[slot]->text() == f.Text2[slot]->text(), "stored address");
            for (int entry = 0; entry < f.Combo1->count(); ++entry)
                FUZZ_CHECK(!f.Combo1->itemText(entry).contains(QLatin1Char('\r')),
                           QStringLiteral("CR in combo entry %1").arg(entry));
            if (made) {
                const QList<QByteArray>& entries = madeCombo.lines;
                FUZZ_CHECK(f.Combo1->count() == entries.size(), "combo entries");
                for (int entry = 0; entry < entries.size(); ++entry)
                    if (IsAscii(entries[entry]))
                        FUZZ_CHECK(f.Combo1->itemText(entry) == QString::fromLatin1(entries[entry]),
                                   QStringLiteral("combo entry %1").arg(entry));
            }

            // What the close path writes loads back into the same cells, and is written
            // again byte for byte.
            保存模块::SaveForumList(f);
            保存模块::SaveComboList(f);
            const QByteArray saved = testenv::ReadFile(forumPath);
            FUZZ_CHECK(saved.count("\r\n") == forumlist::kLines, "web.ini lines");
            FUZZ_CHECK(testenv::ReadFile(comboPath).count("\r\n") == forumlist::kComboListLines,
                       "wang.dat lines");
            保存模块::LoadForumList(f);
            FUZZ_CHECK(testenv::ForumListTexts(f) == cells, "cells after a save and load");
            保存模块::SaveForumList(f);
            FUZZ_CHECK(testenv::ReadFile(forumPath) == saved, "second save");
            FUZZ_CHECK(fx.boxes.texts.isEmpty(), "message box");
        }
        qInfo("%d inputs (%lld KiB) in %.1f s", iteration, bytesLoaded / 1024,
              double(clock.elapsed()) / 1000);
        QVERIFY(iteration > 0);
    }
};

int main(int argc, char** argv) {
    // Each input is saved three times, and every save syncs the file to disk; in memory that
    // costs nothing, so the time bound covers four times the inputs.
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable()) qputenv("TMPDIR", "/dev/shm");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SettingsFuzz test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_settings_fuzz.moc"
