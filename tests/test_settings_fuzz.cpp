// The settings-file loader against mutated files: a deterministic mutation loop over real
// web.ini and wang.dat files the program wrote (tests/fuzz_corpus), bounded in iterations
// and seconds. Every input is loaded into a real window and must fill the cells line by
// line, and what the close path writes back must load into the same cells again.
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

using testenv::kComboListLines;
using testenv::kForumListLines;

namespace {

constexpr quint32 kSeed = 20240611;
constexpr int kMaxIterations = 200000;
constexpr int kDefaultSeconds = 15; // PELLORIN_FUZZ_SECONDS runs it longer
constexpr int kMaxInputBytes = 64 * 1024;
const char* const kLocales[] = {"C.UTF-8", "zh_CN.GBK"};

// Lines as the file format defines them, split on the raw bytes: a line ends at CR or at
// CR LF, and a line end after the last line adds no empty line.
QList<QByteArray> RawLines(const QByteArray& bytes) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r') continue;
        lines.append(bytes.mid(start, i - start));
        if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) lines.append(bytes.mid(start));
    return lines;
}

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
            const QByteArray forumInput = mutator.next();
            const QByteArray comboInput = mutator.next();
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

            // The cells hold the lines in order, as far as the file goes, and only them.
            const QList<QByteArray> lines = RawLines(forumInput);
            const QStringList cells = testenv::ForumListTexts(f);
            for (int line = 0; line < kForumListLines; ++line) {
                const QByteArray raw = lines.value(line);
                FUZZ_CHECK(cells[line].isEmpty() == raw.isEmpty(),
                           QStringLiteral("cell %1 empty or not").arg(line));
                FUZZ_CHECK(!cells[line].contains(QLatin1Char('\r')),
                           QStringLiteral("CR in cell %1").arg(line));
                if (IsAscii(raw))
                    FUZZ_CHECK(cells[line] == QString::fromLatin1(raw),
                               QStringLiteral("cell %1").arg(line));
            }
            const int slot = int(mutator.random().bounded(kPageSlots));
            FUZZ_CHECK(f.Frame1另加[slot]->title() == f.Text3[slot]->text(), "frame caption");
            FUZZ_CHECK(f.Text新加[slot]->text() == f.Text2[slot]->text(), "stored address");
            const QList<QByteArray> entries = RawLines(comboInput);
            FUZZ_CHECK(f.Combo1->count() == entries.size(), "combo entries");
            for (int entry = 0; entry < entries.size(); ++entry)
                if (IsAscii(entries[entry]))
                    FUZZ_CHECK(f.Combo1->itemText(entry) == QString::fromLatin1(entries[entry]),
                               QStringLiteral("combo entry %1").arg(entry));

            // What the close path writes loads back into the same cells, and is written
            // again byte for byte.
            保存模块::SaveForumList(f);
            保存模块::SaveComboList(f);
            const QByteArray saved = testenv::ReadFile(forumPath);
            FUZZ_CHECK(saved.count("\r\n") == kForumListLines, "web.ini lines");
            FUZZ_CHECK(RawLines(testenv::ReadFile(comboPath)).size() == kComboListLines,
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
