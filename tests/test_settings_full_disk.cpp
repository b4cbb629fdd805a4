// A close that saves onto a full disk fails as a whole: web.ini and wang.dat keep every byte
// they had, nothing new is left beside them, and the user is told once. The program folder
// is a small tmpfs of the test's own, filled to the brim.
#include "support/FormFixture.h"
#include "support/ProcessNamespace.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// Fills the file system of `folder` with one file until the disk is full, then gives
// `room` bytes back.
bool FillLeaving(const QString& folder, qint64 room) {
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/filler"));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return false;
    const QByteArray block(4096, 'f');
    qint64 size = 0;
    for (;;) {
        const ssize_t written = ::write(fd, block.constData(), size_t(block.size()));
        if (written <= 0) break;
        size += written;
    }
    const bool full = errno == ENOSPC;
    const bool ok = full && ::ftruncate(fd, size > room ? size - room : 0) == 0;
    ::close(fd);
    return ok;
}

} // namespace

class SettingsFullDisk : public QObject {
    Q_OBJECT
  private slots:
    void saveOntoFullDiskKeepsBothFiles_data() {
        QTest::addColumn<qint64>("room");
        QTest::newRow("no room at all") << qint64(0);
        QTest::newRow("room for part of a file") << qint64(8192);
    }

    void saveOntoFullDiskKeepsBothFiles() {
        QFETCH(qint64, room);
        testenv::FormFixture fx(false);
        const QString folder = fx.folder.path();
        QVERIFY2(::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs",
                         MS_NOSUID | MS_NODEV, "size=1m,mode=0700") == 0,
                 strerror(errno));
        Form主页& f = fx.form();
        QVERIFY(Form_Load(f));
        // Long names, so each file needs more than the room left.
        for (int i = 0; i < kPageSlots; ++i)
            f.Text3[i]->setText(QStringLiteral("论坛 %1 ").arg(i).repeated(40));
        f.close();
        const QString forumList = fx.folder.file(QStringLiteral("web.ini"));
        const QString comboList = fx.folder.file(QStringLiteral("wang.dat"));
        const QByteArray savedForumList = testenv::ReadFile(forumList);
        const QByteArray savedComboList = testenv::ReadFile(comboList);
        QVERIFY(savedForumList.size() > room && savedComboList.size() > room);
        QVERIFY(fx.boxes.texts.isEmpty());

        QVERIFY(FillLeaving(folder, room));
        for (int i = 0; i < kPageSlots; ++i)
            f.Text3[i]->setText(QStringLiteral("新 %1 ").arg(i).repeated(40));
        f.close();
        QTRY_COMPARE(fx.boxes.texts.size(), 1);
        QVERIFY(fx.boxes.texts[0].contains(forumList));
        QVERIFY(fx.boxes.texts[0].contains(comboList));
        QCOMPARE(testenv::ReadFile(forumList), savedForumList);
        QCOMPARE(testenv::ReadFile(comboList), savedComboList);
        for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            QVERIFY2(name == QLatin1String("filler") || name == QLatin1String("web.ini") ||
                         name == QLatin1String("wang.dat") || name.endsWith(QLatin1String(".lock")),
                     qPrintable(name));

        // Once there is room again, the next close saves.
        QVERIFY(QFile::remove(fx.folder.file(QStringLiteral("filler"))));
        f.close();
        QVERIFY(testenv::ReadFile(forumList).contains(QStringLiteral("新 7 ").toUtf8()));
        QCOMPARE(fx.boxes.texts.size(), 1);
        fx.form().hide();
        QVERIFY(::umount2(QFile::encodeName(folder).constData(), MNT_DETACH) == 0);
    }

    // A program folder this user may not write in (a copy installed for the whole system)
    // keeps the settings files in the user's own folder, $XDG_CONFIG_HOME/Pellorin, made
    // private: a close saves them there and the next start reads them back. Read-only
    // mounts stand for the installed folder, since root may write in any folder's mode.
    void unwritableProgramFolderKeepsFilesInTheUsersOwnFolder() {
        QTemporaryDir config, runtime;
        const QString own = config.path() + QStringLiteral("/Pellorin");
        auto mountReadOnly = [&](testenv::FormFixture& fx) {
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
            return ::mount("tmpfs", QFile::encodeName(fx.folder.path()).constData(), "tmpfs",
                           MS_RDONLY | MS_NOSUID | MS_NODEV, "size=1m,mode=0755") == 0;
        };
        {
            testenv::FormFixture fx(false);
            QVERIFY2(mountReadOnly(fx), strerror(errno));
            Form主页& f = fx.form();
            QVERIFY(Form_Load(f));
            f.Text3[3]->setText(QStringLiteral("装好的论坛"));
            f.close();
            QCOMPARE(fx.boxes.texts, QStringList());
            QCOMPARE(QFile::permissions(own) & 0x0077, QFile::Permissions()); // nobody else
            QVERIFY(QFile::exists(own + QStringLiteral("/web.ini")));
            QVERIFY(QFile::exists(own + QStringLiteral("/wang.dat")));
            fx.form().hide();
            QVERIFY(::umount2(QFile::encodeName(fx.folder.path()).constData(), MNT_DETACH) == 0);
        }
        {
            testenv::FormFixture fx(false);
            QVERIFY2(mountReadOnly(fx), strerror(errno));
            QVERIFY(Form_Load(fx.form()));
            QCOMPARE(fx.form().Text3[3]->text(), QStringLiteral("装好的论坛"));
            fx.form().hide();
            QVERIFY(::umount2(QFile::encodeName(fx.folder.path()).constData(), MNT_DETACH) == 0);
        }
    }
};

int main(int argc, char** argv) {
    testenv::RunInOwnMountNamespace(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SettingsFullDisk test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_settings_full_disk.moc"
