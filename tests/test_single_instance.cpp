// The per-user instance lock. A runtime folder where no lock can be made says nothing about
// other copies: the program starts as the only one instead of asking whether to end one.
// (Copies that really run are the desktop lifecycle test's part.) Runs in a process and
// mount namespace of its own: there the folder is made read-only by a mount, and nothing
// outside can be ended should the question wrongly come up.
#include "support/FormFixture.h"
#include "support/ProcessNamespace.h"

#include <QtTest>
#include <sys/mount.h>

namespace {
constexpr int kAnswerNo = 7;
} // namespace

class SingleInstance : public QObject {
    Q_OBJECT
  private slots:
    void noLockCanBeMade() {
        testenv::FormFixture fx(false, kAnswerNo);
        // The fixture's folder is the runtime folder: still the user's own, mode 0700,
        // but on a read-only mount.
        const QByteArray folder = QFile::encodeName(fx.folder.path());
        QCOMPARE(::mount(folder.constData(), folder.constData(), nullptr, MS_BIND, nullptr), 0);
        QCOMPARE(::mount(nullptr, folder.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                         nullptr),
                 0);
        const bool loaded = fx.form().Form_Load();
        QCOMPARE(::umount(folder.constData()), 0);

        QCOMPARE(fx.boxes.texts, QStringList());
        QVERIFY(loaded);
        QVERIFY(!QFile::exists(fx.folder.file(QStringLiteral("Pellorin.lock"))));
    }
};

int main(int argc, char** argv) {
    testenv::RunInOwnProcessNamespace(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_single_instance.moc"
