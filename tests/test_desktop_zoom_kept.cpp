// The zoom of a site outlives the program: zoomed with real keys in one run, the site's
// pages open at that zoom in the next run, while a page of another site opens at its own,
// even in the same page where the engine by itself would carry the zoom over. The user's
// own lines of Pellorin.ini stay as they were. A page comes in a renderer of its own and may
// be laid out at another zoom for a moment before its site's reaches it: the zoom each page
// ends at is what counts.
#include "platform/web/SiteZoom.h"
#include "support/DesktopInput.h"
#include "support/EngineTest.h"
#include "support/LocalHttpServer.h"
#include "support/ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace testenv;

namespace {
constexpr int kStartMs = 30000;
constexpr int kLoadMs = 20000;

// A page that is one big link to `next` and tells the server the zoom it is shown at, when
// it has loaded and whenever the zoom changes (which resizes it), by asking for
// /zoom/<page>/<percent>.
void ServeZoomReporter(LocalHttpServer& server, const QString& page, const QString& next) {
    server.servePage(
        QLatin1Char('/') + page, page,
        QStringLiteral("<a href='%1' style='display:block;position:fixed;left:0;top:0;"
                       "width:100%;height:100%'>next</a><script>"
                       "function report() { new Image().src = '/zoom/%2/' +"
                       "  Math.round(devicePixelRatio * 100) + '?' + Date.now(); }"
                       "addEventListener('load', report); addEventListener('resize', report);"
                       "</script>")
            .arg(next, page));
}

QString ZoomReport(const QString& page, int percent) {
    return QStringLiteral("/zoom/%1/%2").arg(page).arg(percent);
}

// The zoom `page` last told the server it is shown at, among the requests from number
// `since` on; 0 when it told none there.
int LastZoomOf(const LocalHttpServer& server, const QString& page, qsizetype since = 0) {
    const QString prefix = QStringLiteral("/zoom/%1/").arg(page);
    const QStringList asked = server.requests().mid(since);
    for (auto path = asked.crbegin(); path != asked.crend(); ++path)
        if (path->startsWith(prefix)) return path->mid(prefix.size()).toInt();
    return 0;
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Clicks the middle of the window, where the start page lies.
bool ClickPage(const QString& window) {
    const QPoint centre = WindowGeometry(window).center();
    return Xdotool({QStringLiteral("mousemove"), QString::number(centre.x()),
                    QString::number(centre.y()), QStringLiteral("click"), QStringLiteral("1")});
}
} // namespace

class DesktopZoomKept : public QObject {
    Q_OBJECT
  private slots:
    void zoomOfASiteOutlivesTheProgram() {
        LocalHttpServer siteA, siteB(QHostAddress(QStringLiteral("127.0.0.2")));
        ServeZoomReporter(siteA, QStringLiteral("first"), siteB.url(QStringLiteral("/other")));
        ServeZoomReporter(siteB, QStringLiteral("other"), siteA.url(QStringLiteral("/second")));
        ServeZoomReporter(siteA, QStringLiteral("second"), siteA.url(QStringLiteral("/first")));

        ProgramRun first;
        WriteForumList(first.folder(), siteA.url(QStringLiteral("/first")), {});
        const QString ini =
            first.userFolder("XDG_CONFIG_HOME") + QStringLiteral("/Pellorin/Pellorin.ini");
        const QByteArray userLines =
            "; the user's own note\n[settings]\ndefaultAddress=about:blank\n";
        QDir().mkpath(QFileInfo(ini).path());
        {
            QFile file(ini);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(userLines);
        }

        QVERIFY(first.start());
        const QString window = first.waitForMainWindow(kStartMs);
        QVERIFY(!window.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(siteA.hits(ZoomReport(QStringLiteral("first"), 100)) > 0, kLoadMs);
        QVERIFY(FocusWindow(window));
        QVERIFY(Xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("100"),
                         QStringLiteral("ctrl+plus"), QStringLiteral("ctrl+plus")}));
        QTRY_VERIFY_WITH_TIMEOUT(siteA.hits(ZoomReport(QStringLiteral("first"), 125)) > 0, kLoadMs);
        const QByteArray kept =
            platform::SiteZoomKey(QUrl(siteA.url(QStringLiteral("/")))).toLatin1() + "=125\n";
        QTRY_VERIFY(Read(ini).contains(kept));
        QVERIFY(Read(ini).startsWith(userLines));
        // Ended by its exit command, Ctrl+Q.
        QVERIFY(Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+q")}));
        QTRY_VERIFY_WITH_TIMEOUT(!first.running(), kStartMs);

        ProgramRun second(first.folder());
        second.shareHomeWith(first);
        const qsizetype secondRunFrom = siteA.requests().size();
        QVERIFY(second.start());
        const QString again = second.waitForMainWindow(kStartMs);
        QVERIFY(!again.isEmpty());
        // The site's page opens at the kept zoom. (Its renderer may lay it out at 100 % for
        // a moment first, before the zoom reaches it: where it ends counts.)
        QTRY_VERIFY_WITH_TIMEOUT(LastZoomOf(siteA, QStringLiteral("first"), secondRunFrom) != 0,
                                 kLoadMs);
        QTRY_COMPARE(LastZoomOf(siteA, QStringLiteral("first"), secondRunFrom), 125);

        // Another site in the same page: at its own zoom, though the engine by itself would
        // carry the zoom over; then a second page of the first site: at the first site's.
        QVERIFY(FocusWindow(again));
        QVERIFY(ClickPage(again));
        QTRY_VERIFY_WITH_TIMEOUT(LastZoomOf(siteB, QStringLiteral("other")) != 0, kLoadMs);
        QTRY_COMPARE(LastZoomOf(siteB, QStringLiteral("other")), 100);
        QVERIFY(ClickPage(again));
        QTRY_VERIFY_WITH_TIMEOUT(LastZoomOf(siteA, QStringLiteral("second")) != 0, kLoadMs);
        QTRY_COMPARE(LastZoomOf(siteA, QStringLiteral("second")), 125);
        QVERIFY(Read(ini).startsWith(userLines));
    }
};

QTEST_MAIN(DesktopZoomKept)
#include "test_desktop_zoom_kept.moc"
