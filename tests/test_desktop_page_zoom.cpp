// The zoom of the page in front with real keys and the real mouse wheel (XTEST) on the real
// engine: Ctrl+plus, Ctrl+minus, Ctrl+0 and Ctrl with the wheel zoom in the engine's levels,
// the status bar shows the zoom for a moment, Pellorin.ini keeps it for the site, and every
// page of that site (another page slot, a popup) opens at it while other sites keep theirs.
#include "browser/PageCommands.h"
#include "form/Cells.h"
#include "platform/desktop/StatusBar.h"
#include "platform/web/PopupWindow.h"
#include "platform/web/SiteZoom.h"
#include "support/DesktopInput.h"
#include "support/EngineTest.h"
#include "support/LocalHttpServer.h"

#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QWebEngineView>
#include <QtTest>

using namespace testenv;

namespace {
constexpr int kLoadMs = 20000;

// The zoom the page itself sees: the engine scales its pixels by the zoom.
int ZoomSeenBy(QWebEngineView* view) {
    return RunScript(view, QStringLiteral("Math.round(window.devicePixelRatio * 100)")).toInt();
}
int ZoomSeenBy(platform::IWebBrowser2* browser) {
    return ZoomSeenBy(ViewOf(browser));
}

QByteArray UserSettingsFile() {
    QFile file(QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pellorin"),
                         QStringLiteral("Pellorin"))
                   .fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The line Pellorin.ini keeps for the site of `server`.
QByteArray KeptLine(const LocalHttpServer& server, int percent) {
    return platform::SiteZoomKey(QUrl(server.url(QStringLiteral("/")))).toLatin1() + '=' +
           QByteArray::number(percent) + '\n';
}

// Presses the keys (names as xdotool takes them, several parted by blanks) one after another.
bool Keys(const QString& keys) {
    return Xdotool(
        QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50")} +
        keys.split(QLatin1Char(' ')));
}

// Moves the pointer over the middle of the view, as the user's hand would.
bool PointAt(QWidget* view) {
    const QPoint centre = view->mapToGlobal(view->rect().center());
    return Xdotool(
        {QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y())});
}
} // namespace

class DesktopPageZoom : public QObject {
    Q_OBJECT
  private slots:
    void keysZoomThePageInFrontAndItsSite() {
        LocalHttpServer siteA, siteB(QHostAddress(QStringLiteral("127.0.0.2")));
        siteA.servePage(QStringLiteral("/one"), QStringLiteral("A one"));
        siteA.servePage(QStringLiteral("/two"), QStringLiteral("A two"));
        siteB.servePage(QStringLiteral("/one"), QStringLiteral("B one"));
        EngineForm engine(siteA.url(QStringLiteral("/one")),
                          {siteA.url(QStringLiteral("/two")), siteB.url(QStringLiteral("/one"))});
        Form主页& f = engine.form();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.browser), QStringLiteral("A one"), kLoadMs);
        QCOMPARE(ZoomSeenBy(f.browser), 100);
        QVERIFY(FocusWindow(QString::number(f.winId())));
        f.browser->setFocus();
        QTRY_VERIFY(f.browser->hasFocus());

        const struct {
            const char* keys;
            int zoom;
        } steps[] = {{"ctrl+plus", 110},  {"ctrl+plus", 125}, {"ctrl+minus", 110},
                     {"ctrl+minus", 100}, {"ctrl+minus", 90}, {"ctrl+0", 100},
                     {"ctrl+equal", 110}, {"ctrl+plus", 125}};
        for (const auto& step : steps) {
            QVERIFY(Keys(QString::fromLatin1(step.keys)));
            // The panel shows the zoom as the key is handled, the page a moment later.
            QTRY_COMPARE(f.stateBar->panelText(kStatePanel), ZoomText(step.zoom));
            QTRY_COMPARE(ZoomSeenBy(f.browser), step.zoom);
            if (step.zoom == platform::kNormalZoomPercent)
                QVERIFY(!UserSettingsFile().contains(KeptLine(siteA, 100).split('=').first()));
            else
                QVERIFY2(UserSettingsFile().contains(KeptLine(siteA, step.zoom)),
                         UserSettingsFile());
        }
        // The moment over, the panel says what it said before.
        QTRY_VERIFY_WITH_TIMEOUT(
            !f.stateBar->panelText(kStatePanel).startsWith(QStringLiteral("缩放：")),
            kZoomShownMs * 3);

        // Another page of the same site opens at the site's zoom, another site at its own.
        f.Com控制按扭[kOpenForumButton]->click();
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.WebBrowser新加[0]), QStringLiteral("A two"), kLoadMs);
        QTRY_COMPARE(ZoomSeenBy(f.WebBrowser新加[0]), 125);
        f.Comm下页[0]->click();
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.WebBrowser新加[1]), QStringLiteral("B one"), kLoadMs);
        QCOMPARE(ZoomSeenBy(f.WebBrowser新加[1]), 100);

        // Zooming site B leaves site A's pages as they are.
        QVERIFY(FocusWindow(QString::number(f.winId())));
        QVERIFY(Keys(QStringLiteral("ctrl+minus")));
        QTRY_COMPARE(ZoomSeenBy(f.WebBrowser新加[1]), 90);
        QCOMPARE(ZoomSeenBy(f.WebBrowser新加[0]), 125);
        QCOMPARE(ZoomSeenBy(f.browser), 125);
        QVERIFY(UserSettingsFile().contains(KeptLine(siteB, 90)));
        QVERIFY(UserSettingsFile().contains(KeptLine(siteA, 125)));
    }

    void ctrlWheelZoomsAndIsKept() {
        LocalHttpServer site;
        site.servePage(QStringLiteral("/one"), QStringLiteral("One"));
        EngineForm engine(site.url(QStringLiteral("/one")), {});
        Form主页& f = engine.form();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.browser), QStringLiteral("One"), kLoadMs);
        QVERIFY(FocusWindow(QString::number(f.winId())));
        QVERIFY(PointAt(ViewOf(f.browser)));

        const struct {
            const char* button; // 4: the wheel turned up, 5: down
            int zoom;
        } turns[] = {{"4", 110}, {"4", 125}, {"5", 110}, {"5", 100}, {"5", 90}};
        for (const auto& turn : turns) {
            QVERIFY(Xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl")}));
            const bool clicked =
                Xdotool({QStringLiteral("click"), QString::fromLatin1(turn.button)});
            QVERIFY(Xdotool({QStringLiteral("keyup"), QStringLiteral("ctrl")}));
            QVERIFY(clicked);
            QTRY_COMPARE(f.stateBar->panelText(kStatePanel), ZoomText(turn.zoom));
            QTRY_COMPARE(ZoomSeenBy(f.browser), turn.zoom);
        }
        QVERIFY(UserSettingsFile().contains(KeptLine(site, 90)));
        // The menu item puts it back.
        f.zoomReset->trigger();
        QTRY_COMPARE(ZoomSeenBy(f.browser), 100);
        QVERIFY(!UserSettingsFile().contains(KeptLine(site, 90)));
    }

    void popupOfTheSiteOpensAtItsZoom() {
        LocalHttpServer site;
        // One big link that opens the site's other page in a new window.
        site.servePage(QStringLiteral("/one"), QStringLiteral("One"),
                       QStringLiteral("<a href='/two' target='_blank' style='display:block;"
                                      "position:fixed;left:0;top:0;width:100%;height:100%'>x</a>"));
        site.servePage(QStringLiteral("/two"), QStringLiteral("Two"));
        EngineForm engine(site.url(QStringLiteral("/one")), {});
        Form主页& f = engine.form();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.browser), QStringLiteral("One"), kLoadMs);
        QVERIFY(FocusWindow(QString::number(f.winId())));
        f.browser->setFocus();
        QTRY_VERIFY(f.browser->hasFocus());
        QVERIFY(Keys(QStringLiteral("ctrl+plus ctrl+plus ctrl+plus")));
        QTRY_COMPARE(ZoomSeenBy(f.browser), 150);

        QVERIFY(PointAt(ViewOf(f.browser)));
        QVERIFY(Xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        QTRY_COMPARE_WITH_TIMEOUT(platform::PopupWindow::openWindows().size(), 1, kLoadMs);
        platform::PopupWindow* popup = platform::PopupWindow::openWindows().constFirst();
        QTRY_COMPARE_WITH_TIMEOUT(popup->view()->title(), QStringLiteral("Two"), kLoadMs);
        QTRY_COMPARE(ZoomSeenBy(popup->view()), 150);
        popup->close();
        QTRY_VERIFY(platform::PopupWindow::openWindows().isEmpty());
    }
};

PELLORIN_ENGINE_TEST_MAIN(DesktopPageZoom)
#include "test_desktop_page_zoom.moc"
