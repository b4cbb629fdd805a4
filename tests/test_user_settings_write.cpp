// Writing one per-user value into Pellorin.ini: only that key's line changes; the user's
// other keys, sections, comments and line ends stay byte for byte, and a file that cannot
// be read is never overwritten.
#include "platform/system/IniFileEdit.h"
#include "platform/system/UserSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString kApp = QStringLiteral("Pellorin");

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A user's own file: a comment, a value with a comma, blanks around '='.
const QByteArray kUserFile = "; written by hand\n"
                             "[settings]\n"
                             "text=Home, sweet home\n"
                             "defaultAddress = http://127.0.0.1:9/\n";
} // namespace

class UserSettingsWrite : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir config_;
    QString file() const { return config_.filePath(QStringLiteral("Pellorin/Pellorin.ini")); }

  private slots:
    void init() {
        // QSettings finds the per-user file here, as it does in ~/.config for the program.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config_.path());
        QFile::remove(file());
        QDir(config_.filePath(QStringLiteral("Pellorin"))).removeRecursively();
    }

    void oneLineChanges_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("value"); // empty: the key is removed
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("no file yet")
            << QByteArray() << QByteArray("125") << QByteArray("[siteZoom]\nk=125\n");
        QTest::newRow("a new section after the user's")
            << kUserFile << QByteArray("125") << kUserFile + "\n[siteZoom]\nk=125\n";
        QTest::newRow("the key's line replaced, at the section's end")
            << QByteArray("[siteZoom]\nk=110\nother=90\n\n[settings]\ntext=x\n")
            << QByteArray("150")
            << QByteArray("[siteZoom]\nother=90\nk=150\n\n[settings]\ntext=x\n");
        QTest::newRow("the same key in another section untouched")
            << QByteArray("[settings]\nk=1\n[siteZoom]\nk=110\n") << QByteArray("80")
            << QByteArray("[settings]\nk=1\n[siteZoom]\nk=80\n");
        QTest::newRow("blanks around the key, every copy goes")
            << QByteArray("[siteZoom]\n k = 110\nk=90\n") << QByteArray("200")
            << QByteArray("[siteZoom]\nk=200\n");
        QTest::newRow("CR LF line ends kept and used")
            << QByteArray("[settings]\r\ntext=x\r\n") << QByteArray("67")
            << QByteArray("[settings]\r\ntext=x\r\n\r\n[siteZoom]\r\nk=67\r\n");
        QTest::newRow("a last line without its end")
            << QByteArray("[siteZoom]\nother=90") << QByteArray("33")
            << QByteArray("[siteZoom]\nother=90\nk=33\n");
        QTest::newRow("removed: only its line goes")
            << QByteArray("; note\n[siteZoom]\nk=110\nother=90\n") << QByteArray()
            << QByteArray("; note\n[siteZoom]\nother=90\n");
        QTest::newRow("removing what is not there changes nothing")
            << kUserFile << QByteArray() << kUserFile;
    }
    void oneLineChanges() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, after);
        const std::optional<QByteArray> set =
            value.isEmpty() ? std::nullopt : std::optional<QByteArray>(value);
        QCOMPARE(platform::WithIniValue(before, "siteZoom", "k", set), after);
    }

    void savedValueIsReadBackAndTheRestKept() {
        Write(file(), kUserFile);
        const QString text =
            platform::GetSetting(kApp, QStringLiteral("settings"), QStringLiteral("text"));
        QVERIFY(!text.isEmpty());
        QVERIFY(platform::SaveSetting(kApp, QStringLiteral("siteZoom"),
                                      QStringLiteral("http_127.0.0.1_8080"),
                                      QStringLiteral("125")));
        const QByteArray saved = Read(file());
        QVERIFY2(saved.startsWith(kUserFile), saved);
        QCOMPARE(platform::GetSetting(kApp, QStringLiteral("siteZoom"),
                                      QStringLiteral("http_127.0.0.1_8080")),
                 QStringLiteral("125"));
        QCOMPARE(platform::GetSetting(kApp, QStringLiteral("settings"), QStringLiteral("text")),
                 text);
        // The file is replaced in one step: nothing is left beside it.
        QCOMPARE(QDir(QFileInfo(file()).path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("Pellorin.ini")});

        QVERIFY(platform::DeleteSetting(kApp, QStringLiteral("siteZoom"),
                                        QStringLiteral("http_127.0.0.1_8080")));
        QVERIFY(!Read(file()).contains("http_127.0.0.1_8080"));
        QVERIFY(Read(file()).startsWith(kUserFile));
    }

    void firstValueMakesAPrivateFolder() {
        QVERIFY(platform::SaveSetting(kApp, QStringLiteral("siteZoom"), QStringLiteral("k"),
                                      QStringLiteral("90")));
        QCOMPARE(Read(file()), QByteArray("[siteZoom]\nk=90\n"));
        QCOMPARE(QFileInfo(QFileInfo(file()).path()).permissions() & 0x0077, 0);
    }

    void linkedFileStaysALink() {
        const QString real = config_.filePath(QStringLiteral("elsewhere.ini"));
        Write(real, kUserFile);
        QDir().mkpath(QFileInfo(file()).path());
        QVERIFY(QFile::link(real, file()));
        QVERIFY(platform::SaveSetting(kApp, QStringLiteral("siteZoom"), QStringLiteral("k"),
                                      QStringLiteral("110")));
        QVERIFY(QFileInfo(file()).isSymLink());
        QCOMPARE(Read(real), kUserFile + "\n[siteZoom]\nk=110\n");
        QFile::remove(real);
    }

    void refusedWritesLeaveTheFileAlone_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("a key with a group separator")
            << QStringLiteral("a/b") << QStringLiteral("1");
        QTest::newRow("a key with '='") << QStringLiteral("a=b") << QStringLiteral("1");
        QTest::newRow("a value with a blank") << QStringLiteral("k") << QStringLiteral("1 2");
        QTest::newRow("a value with a line end") << QStringLiteral("k") << QStringLiteral("1\n[x]");
        QTest::newRow("an empty value") << QStringLiteral("k") << QString();
    }
    void refusedWritesLeaveTheFileAlone() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        Write(file(), kUserFile);
        QVERIFY(!platform::SaveSetting(kApp, QStringLiteral("siteZoom"), key, value));
        QCOMPARE(Read(file()), kUserFile);
    }

    void unreadableFileIsNotOverwritten() {
        // Something that exists at the file's place but cannot be read as a file.
        QVERIFY(QDir().mkpath(file()));
        QVERIFY(!platform::SaveSetting(kApp, QStringLiteral("siteZoom"), QStringLiteral("k"),
                                       QStringLiteral("110")));
        QVERIFY(QFileInfo(file()).isDir());
        QCOMPARE(QDir(file()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }
};

QTEST_GUILESS_MAIN(UserSettingsWrite)
#include "test_user_settings_write.moc"
