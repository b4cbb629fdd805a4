// What a user does on a page stays private. The real program loads a page whose address
// carries a secret, which sets a lasting cookie, writes secrets to its console, throws one
// and asks for a missing script named by one; the user types a secret address. None of it
// appears on the program's standard output or error, and the browser profile that keeps the
// cookie lies in folders only the user can open.
#include "form/Cells.h"
#include "support/DesktopInput.h"
#include "support/ForumListFile.h"
#include "support/LocalHttpServer.h"
#include "support/ProgramRun.h"
#include "support/TestEnv.h"

#include <QDirIterator>
#include <QtTest>
#include <sys/stat.h>

namespace {
constexpr int kWaitMs = 30000;
const QByteArray kAddressSecret = "address-secret-2718";
const QByteArray kCookieSecret = "cookie-secret-1618";
const QByteArray kConsoleSecret = "console-secret-1414";
const QByteArray kThrownSecret = "thrown-secret-1732";
const QByteArray kMissingSecret = "missing-secret-2236";
const QByteArray kTypedSecret = "typed-secret-1123";

QByteArray SecretPage() {
    return "<!DOCTYPE html><html><head><title>Secret page</title>"
           "<script src='/" +
           kMissingSecret +
           ".js'></script></head><body><script>"
           "console.log('" +
           kConsoleSecret +
           " log', location.href, document.cookie);"
           "console.info('" +
           kConsoleSecret +
           " info');"
           "console.warn('" +
           kConsoleSecret +
           " warn');"
           "console.error('" +
           kConsoleSecret +
           " error', location.href);"
           "setTimeout(() => fetch('/logged'), 500);"
           "</script><script>throw new Error('" +
           kThrownSecret +
           "');</script>"
           "</body></html>";
}

// The forum list of the run: the secret page as the start page, no forums.
QByteArray ForumList(const QString& home) {
    testenv::ForumListFile file;
    file.setHome(QStringLiteral("Home"), home);
    for (int i = 0; i < kPageSlots; ++i)
        file.setForum(i, QString(), QStringLiteral("http://"));
    return file.setCell(kOpenToolboxCell, QStringLiteral("0"))
        .setCell(kUnusedCell53, QStringLiteral("0"))
        .setCell(kUnusedCell54, QStringLiteral("0"))
        .setCell(kHotkeyLockedCell, QStringLiteral("1"))
        .bytes();
}

// Group and others have no way into the folder.
bool OnlyTheUser(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// A folder below `top` on the way to `path` that only the user can open.
QString PrivateFolderAbove(const QString& path, const QString& top) {
    for (QString dir = QFileInfo(path).absolutePath(); dir.startsWith(top + QLatin1Char('/'));
         dir = QFileInfo(dir).absolutePath()) {
        if (OnlyTheUser(dir)) return dir;
    }
    return {};
}
} // namespace

class DesktopPrivateData : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "needs an X display");
        QVERIFY(!qEnvironmentVariableIsEmpty("PELLORIN_EXE"));
    }

    void secretsStayInTheProgram() {
        testenv::LocalHttpServer server;
        testenv::LocalHttpServer::Response page;
        page.body = SecretPage();
        page.headers = {{"Set-Cookie", "session=" + kCookieSecret + "; Max-Age=86400; Path=/"}};
        server.serve(QStringLiteral("/home"), page);
        server.servePage(QStringLiteral("/logged"), QStringLiteral("Logged"));
        // The typed page writes to its console, then asks for '/typed-seen'.
        server.servePage(QLatin1Char('/') + QString::fromLatin1(kTypedSecret),
                         QStringLiteral("Typed page"),
                         QStringLiteral("<script>console.log(location.href);"
                                        "fetch('/typed-seen');</script>"));

        // Both output channels are kept; the profile's folders are open to all but the
        // runtime folder, so the program has to keep its profile private itself.
        testenv::ProgramRun run;
        run.keepAllOutput();
        run.openUserFolders();
        testenv::WriteFile(run.file(QStringLiteral("web.ini")),
                           ForumList(server.url(QStringLiteral("/home?token=")) +
                                     QString::fromLatin1(kAddressSecret)));
        QVERIFY(run.start());
        const QString window = run.waitForMainWindow(kWaitMs);
        QVERIFY(!window.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(server.hits(QStringLiteral("/logged")), 1, kWaitMs);
        QVERIFY(server.hits(QLatin1Char('/') + QString::fromLatin1(kMissingSecret) +
                            QStringLiteral(".js")) >= 1);

        // The user types an address into the start page's address box and presses Enter.
        const QString typed = server.url(QLatin1Char('/') + QString::fromLatin1(kTypedSecret));
        QVERIFY(testenv::FocusWindow(window));
        QVERIFY(testenv::Xdotool(
            {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+a")}));
        QVERIFY(testenv::Xdotool(
            {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), typed}));
        QVERIFY(testenv::Xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
        QTRY_COMPARE_WITH_TIMEOUT(server.hits(QLatin1Char('/') + QString::fromLatin1(kTypedSecret)),
                                  1, kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(server.hits(QStringLiteral("/typed-seen")), 1, kWaitMs);

        // The exit command ends the program; the profile is written out on the way.
        QVERIFY(testenv::FocusWindow(window));
        QVERIFY(testenv::Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+q")}));
        run.process().waitForFinished(kWaitMs);
        QCOMPARE(run.process().state(), QProcess::NotRunning);
        QCOMPARE(run.process().exitStatus(), QProcess::NormalExit);

        const QByteArray output =
            run.process().readAllStandardOutput() + run.process().readAllStandardError();
        qInfo("the program wrote %lld bytes to its standard output and error",
              qint64(output.size()));
        for (const QByteArray& secret : {kAddressSecret, kCookieSecret, kConsoleSecret,
                                         kThrownSecret, kMissingSecret, kTypedSecret})
            QVERIFY2(!output.contains(secret), output.constData());

        // The profile's folders, and every file that holds the cookie, are the user's alone.
        int profileFolders = 0;
        int cookieFiles = 0;
        for (const char* name : {"XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            const QString top = run.userFolder(name);
            QDirIterator dirs(top, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                              QDirIterator::Subdirectories);
            while (dirs.hasNext()) {
                const QString dir = dirs.next();
                if (dir.endsWith(QStringLiteral("/QtWebEngine/Pellorin"))) {
                    ++profileFolders;
                    QVERIFY2(OnlyTheUser(dir), qPrintable(dir));
                }
            }
            QDirIterator files(top, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString file = files.next();
                if (!testenv::ReadFile(file).contains(kCookieSecret)) continue;
                ++cookieFiles;
                QVERIFY2(!PrivateFolderAbove(file, top).isEmpty(), qPrintable(file));
            }
        }
        QCOMPARE(profileFolders, 2); // the stored profile and its cache
        QVERIFY(cookieFiles >= 1);
    }
};

QTEST_GUILESS_MAIN(DesktopPrivateData)
#include "test_desktop_private_data.moc"
