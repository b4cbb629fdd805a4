// The web engine's sandbox stays on for every user but root: the program turns it off only
// where the engine cannot start it. Each case runs the engine preparation in a child
// process under the user id it names.
#include "platform/WebEngineSetup.h"

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>
#include <cstdio>
#include <unistd.h>

namespace {
constexpr const char* kPrepareArgument = "--prepare-engine";
constexpr const char* kSandboxVariable = "QTWEBENGINE_DISABLE_SANDBOX";
constexpr uid_t kRoot = 0;
constexpr uid_t kNobody = 65534;

// The child: prepares the engine as the program does at its start, and prints what the
// engine will read.
int PrintSandboxSetting() {
    platform::PrepareWebEngine();
    std::printf("[%s]", qgetenv(kSandboxVariable).constData());
    return 0;
}
} // namespace

class EngineSandbox : public QObject {
    Q_OBJECT
  private slots:
    void sandboxIsOffOnlyForRoot_data() {
        QTest::addColumn<uint>("uid");
        QTest::addColumn<QString>("userSetting"); // the variable as the user's session has it
        QTest::addColumn<QString>("engineReads");
        QTest::newRow("root") << uint(kRoot) << QString() << QStringLiteral("1");
        QTest::newRow("another user") << uint(kNobody) << QString() << QString();
        QTest::newRow("root, the user's own setting kept")
            << uint(kRoot) << QStringLiteral("0") << QStringLiteral("0");
    }

    void sandboxIsOffOnlyForRoot() {
        QFETCH(uint, uid);
        QFETCH(QString, userSetting);
        QFETCH(QString, engineReads);
        if (::geteuid() != kRoot) {
            if (uid == kRoot) QSKIP("only root can run the child as root");
            uid = ::geteuid(); // not root: the test's own user is another user
        }

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QString::fromLatin1(kSandboxVariable));
        if (!userSetting.isNull()) env.insert(QString::fromLatin1(kSandboxVariable), userSetting);
        child.setProcessEnvironment(env);
        child.setChildProcessModifier([uid] {
            if (uid != ::geteuid() && (::setgid(uid) != 0 || ::setuid(uid) != 0)) ::_exit(3);
        });
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(kPrepareArgument)});
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(QString::fromLatin1(child.readAllStandardOutput()),
                 QStringLiteral("[%1]").arg(engineReads));
    }
};

int main(int argc, char** argv) {
    if (argc == 2 && qstrcmp(argv[1], kPrepareArgument) == 0) return PrintSandboxSetting();
    QCoreApplication app(argc, argv);
    EngineSandbox test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_engine_sandbox.moc"
