// The browser's keys for the page in front, pressed for real (XTEST) on the real engine:
// Alt+Left and Alt+Right go back and forward in a forum page's own history with the focus
// in that page or on a button of the window, but not from a text box, whose keys they stay;
// Esc stops the page while it loads and is the page's own key the rest of the time.
#include "form/Cells.h"
#include "support/DesktopInput.h"
#include "support/EngineTest.h"
#include "support/LocalHttpServer.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QWebEngineView>
#include <QtTest>

using namespace testenv;

namespace {
constexpr int kLoadMs = 20000;

// A page that is one big link to `next`, and names the Esc key in its title when it gets it.
void ServeLinkPage(LocalHttpServer& server, const QString& path, const QString& title,
                   const QString& next) {
    server.servePage(path, title,
                     QStringLiteral("<a href='%1' style='display:block;position:fixed;left:0;"
                                    "top:0;width:100%;height:100%'>next</a><script>"
                                    "addEventListener('keydown', e => { if (e.key == 'Escape')"
                                    "  document.title = 'Esc seen'; });</script>")
                         .arg(next));
}

bool Key(const QString& key) {
    return Xdotool({QStringLiteral("key"), key});
}

bool ClickMiddleOf(QWidget* view) {
    const QPoint centre = view->mapToGlobal(view->rect().center());
    return Xdotool({QStringLiteral("mousemove"), QString::number(centre.x()),
                    QString::number(centre.y()), QStringLiteral("click"), QStringLiteral("1")});
}
} // namespace

class DesktopPageKeys : public QObject {
    Q_OBJECT
  private slots:
    void altArrowsWalkTheForumPagesOwnHistory() {
        LocalHttpServer server;
        server.servePage(QStringLiteral("/home"), QStringLiteral("Home"));
        ServeLinkPage(server, QStringLiteral("/one"), QStringLiteral("One"),
                      QStringLiteral("/two"));
        ServeLinkPage(server, QStringLiteral("/two"), QStringLiteral("Two"),
                      QStringLiteral("/three"));
        ServeLinkPage(server, QStringLiteral("/three"), QStringLiteral("Three"),
                      QStringLiteral("/one"));
        EngineForm engine(server.url(QStringLiteral("/home")),
                          {server.url(QStringLiteral("/one"))});
        Form主页& f = engine.form();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.browser), QStringLiteral("Home"), kLoadMs);
        f.Com控制按扭[kOpenForumButton]->click();
        platform::IWebBrowser2* forum = f.WebBrowser新加[0];
        QWebEngineView* view = ViewOf(forum);
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(forum), QStringLiteral("One"), kLoadMs);
        QVERIFY(FocusWindow(QString::number(f.winId())));
        // The user follows the page's links, which puts the keyboard in the page.
        QVERIFY(ClickMiddleOf(view));
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(forum), QStringLiteral("Two"), kLoadMs);
        QVERIFY(ClickMiddleOf(view));
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(forum), QStringLiteral("Three"), kLoadMs);
        QTRY_VERIFY(forum->hasFocus());

        const struct {
            const char* key;
            const char* title;
        } walk[] = {
            {"alt+Left", "Two"}, {"alt+Left", "One"}, {"alt+Right", "Two"}, {"alt+Right", "Three"}};
        for (const auto& step : walk) {
            QVERIFY(Key(QString::fromLatin1(step.key)));
            QTRY_COMPARE_WITH_TIMEOUT(TitleOf(forum), QString::fromLatin1(step.title), kLoadMs);
        }
        QCOMPARE(TitleOf(f.browser), QStringLiteral("Home")); // the start page stays put

        // From a button of the window the keys still reach the page in front.
        f.Comm下页[0]->setFocus();
        QTRY_VERIFY(f.Comm下页[0]->hasFocus());
        QVERIFY(Key(QStringLiteral("alt+Left")));
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(forum), QStringLiteral("Two"), kLoadMs);

        // In a text box they are the box's: the page does not move. A letter typed after
        // them shows that the box has had them.
        QLineEdit* box = f.Combo1->lineEdit();
        box->clear();
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        QSignalSpy loads(view, &QWebEngineView::loadStarted);
        QVERIFY(Key(QStringLiteral("alt+Left")));
        QVERIFY(Key(QStringLiteral("alt+Right")));
        QVERIFY(Key(QStringLiteral("x")));
        QTRY_COMPARE(box->text(), QStringLiteral("x"));
        QCOMPARE(loads.count(), 0);
        QCOMPARE(TitleOf(forum), QStringLiteral("Two"));
    }

    void escStopsThePageInFrontWhileItLoads() {
        LocalHttpServer server;
        ServeLinkPage(server, QStringLiteral("/one"), QStringLiteral("One"),
                      QStringLiteral("/one"));
        LocalHttpServer::Response silent;
        silent.misbehaviour = LocalHttpServer::Misbehaviour::NeverAnswer;
        server.serve(QStringLiteral("/slow"), silent);
        EngineForm engine(server.url(QStringLiteral("/one")), {});
        Form主页& f = engine.form();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.browser), QStringLiteral("One"), kLoadMs);
        QVERIFY(FocusWindow(QString::number(f.winId())));
        f.browser->setFocus();
        QTRY_VERIFY(f.browser->hasFocus());

        // Nothing loads: Esc is the page's own.
        QTRY_VERIFY(!f.pageStop->isEnabled());
        QVERIFY(Key(QStringLiteral("Escape")));
        QTRY_COMPARE(TitleOf(f.browser), QStringLiteral("Esc seen"));

        // The page loads an address that never answers: Esc stops it.
        f.browser->Navigate(server.url(QStringLiteral("/slow")));
        QTRY_VERIFY_WITH_TIMEOUT(server.hits(QStringLiteral("/slow")) > 0, kLoadMs);
        QTRY_VERIFY(f.pageStop->isEnabled());
        QVERIFY(f.browser->Busy());
        QVERIFY(Key(QStringLiteral("Escape")));
        QTRY_VERIFY(!f.browser->Busy());
        QTRY_VERIFY(server.abandoned(QStringLiteral("/slow")) > 0);
        QTRY_VERIFY(!f.pageStop->isEnabled());
    }
};

PELLORIN_ENGINE_TEST_MAIN(DesktopPageKeys)
#include "test_desktop_page_keys.moc"
