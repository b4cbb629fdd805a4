// Find in the page with real keys (XTEST) on the real engine: Ctrl+F opens the find bar for
// the page in front, typing finds as it goes and the bar counts the engine's matches on a
// page of known text, Enter and F3 go to the next match, Shift+Enter and Shift+F3 to the
// previous one, and Esc closes the bar and takes the highlight off the page. A search typed
// while the page loads runs again once it has loaded.
#include "browser/FindBar.h"
#include "form/Cells.h"
#include "support/DesktopInput.h"
#include "support/EngineTest.h"
#include "support/LocalHttpServer.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace testenv;

namespace {
constexpr int kLoadMs = 20000;
constexpr int kMatches = 17;
const QString kWord = QStringLiteral("kiwi");
// The engine marks every match in yellow and the one shown in orange.
const QColor kMatchColour(255, 255, 0);
const QColor kShownMatchColour(255, 150, 50);

// A page with the word kMatches times among others, in letters large enough for the marks
// to be seen on the screen; it answers after `delayMs`.
void ServeFruitPage(LocalHttpServer& server, const QString& path, int delayMs = 0) {
    QString body = QStringLiteral("<div style='font-size:40px; line-height:60px'>");
    for (int i = 0; i < kMatches; ++i)
        body += QStringLiteral("apple %1 pear ").arg(kWord);
    body += QStringLiteral("</div>");
    LocalHttpServer::Response page;
    page.body = QStringLiteral("<!DOCTYPE html><html><head><title>Fruit</title></head>"
                               "<body>%1</body></html>")
                    .arg(body)
                    .toUtf8();
    page.delayMs = delayMs;
    server.serve(path, page);
}

// Presses the keys (names as xdotool takes them, several parted by blanks) one after another.
bool Keys(const QString& keys) {
    return Xdotool(
        QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50")} +
        keys.split(QLatin1Char(' ')));
}
} // namespace

class DesktopFindInPage : public QObject {
    Q_OBJECT
  private slots:
    void findCountsTheMatchesOfThePageInFront_data() {
        QTest::addColumn<bool>("forumSlot");
        QTest::newRow("start page") << false;
        QTest::newRow("forum slot") << true;
    }
    void findCountsTheMatchesOfThePageInFront() {
        QFETCH(bool, forumSlot);
        LocalHttpServer server;
        ServeFruitPage(server, QStringLiteral("/fruit"));
        server.servePage(QStringLiteral("/home"), QStringLiteral("Home"), kWord);
        EngineForm engine(server.url(QLatin1String(forumSlot ? "/home" : "/fruit")),
                          {server.url(QStringLiteral("/fruit"))});
        Form主页& f = engine.form();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        if (forumSlot) f.Com控制按扭[kOpenForumButton]->click();
        platform::IWebBrowser2* page = forumSlot ? f.WebBrowser新加[0] : f.browser;
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(page), QStringLiteral("Fruit"), kLoadMs);
        // The title comes before the text: the page is searched once it has loaded whole.
        QTRY_VERIFY_WITH_TIMEOUT(!page->Busy(), kLoadMs);
        QVERIFY(FocusWindow(QString::number(f.winId())));
        page->setFocus();
        QTRY_VERIFY(page->hasFocus());

        QVERIFY(Keys(QStringLiteral("ctrl+f")));
        QTRY_VERIFY(!f.findBar->isHidden() && f.findText->hasFocus());
        QVERIFY(Xdotool({QStringLiteral("type"), kWord}));
        QTRY_COMPARE(f.findText->text(), kWord);
        QTRY_COMPARE(f.findResult->text(), MatchText(1, kMatches));
        QTRY_VERIFY(!FindColour(kMatchColour).isNull());
        QTRY_VERIFY(!FindColour(kShownMatchColour).isNull());

        const struct {
            const char* key;
            int shown;
        } moves[] = {{"Return", 2},   {"Return", 3},   {"shift+Return", 2},    {"F3", 3},
                     {"shift+F3", 2}, {"shift+F3", 1}, {"shift+F3", kMatches}, {"F3", 1}};
        for (const auto& move : moves) {
            QVERIFY(Keys(QString::fromLatin1(move.key)));
            QTRY_COMPARE(f.findResult->text(), MatchText(move.shown, kMatches));
        }

        QVERIFY(Xdotool({QStringLiteral("type"), QStringLiteral("x")}));
        QTRY_COMPARE(f.findResult->text(), kNoMatch);
        QVERIFY(Keys(QStringLiteral("BackSpace")));
        QTRY_VERIFY(f.findResult->text().endsWith(QStringLiteral("共 %1 个").arg(kMatches)));

        QVERIFY(Keys(QStringLiteral("Escape")));
        QTRY_VERIFY(f.findBar->isHidden());
        QTRY_VERIFY(FindColour(kMatchColour).isNull());
        QVERIFY(FindColour(kShownMatchColour).isNull());
        QTRY_VERIFY(page->hasFocus()); // back to the page it searched
    }

    void aSearchTypedWhileThePageLoadsCountsOnceItHasLoaded() {
        // The forum answers late enough for the search to run over the empty page first.
        constexpr int kAnswerAfterMs = 6000;
        LocalHttpServer server;
        ServeFruitPage(server, QStringLiteral("/fruit"), kAnswerAfterMs);
        server.servePage(QStringLiteral("/home"), QStringLiteral("Home"));
        EngineForm engine(server.url(QStringLiteral("/home")),
                          {server.url(QStringLiteral("/fruit"))});
        Form主页& f = engine.form();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.browser), QStringLiteral("Home"), kLoadMs);
        f.Com控制按扭[kOpenForumButton]->click();
        platform::IWebBrowser2* page = f.WebBrowser新加[0];
        QTRY_VERIFY(page->isVisible() && page->Busy());
        QVERIFY(FocusWindow(QString::number(f.winId())));
        page->setFocus();
        QVERIFY(Keys(QStringLiteral("ctrl+f")));
        QTRY_VERIFY(f.findText->hasFocus());
        QVERIFY(Xdotool({QStringLiteral("type"), kWord}));
        QTRY_COMPARE(f.findResult->text(), kNoMatch);
        QVERIFY(page->Busy());

        // Which match the engine shows first on the new page is its own choice; the count
        // is what the search found there.
        const QString count = QStringLiteral("共 %1 个").arg(kMatches);
        QTRY_VERIFY_WITH_TIMEOUT(f.findResult->text().endsWith(count), kLoadMs);
        QCOMPARE(TitleOf(page), QStringLiteral("Fruit"));
        QVERIFY(f.findText->hasFocus()); // the user may go on typing
    }

    void anotherPageInFrontClosesTheBar() {
        LocalHttpServer server;
        ServeFruitPage(server, QStringLiteral("/fruit"));
        EngineForm engine(server.url(QStringLiteral("/fruit")),
                          {server.url(QStringLiteral("/fruit"))});
        Form主页& f = engine.form();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.browser), QStringLiteral("Fruit"), kLoadMs);
        QTRY_VERIFY_WITH_TIMEOUT(!f.browser->Busy(), kLoadMs); // searched once loaded whole
        QVERIFY(FocusWindow(QString::number(f.winId())));
        f.browser->setFocus();
        QVERIFY(Keys(QStringLiteral("ctrl+f")));
        QTRY_VERIFY(f.findText->hasFocus());
        QVERIFY(Xdotool({QStringLiteral("type"), kWord}));
        QTRY_COMPARE(f.findResult->text(), MatchText(1, kMatches));

        // The forum page comes to the front with the same text: the bar goes, and so do the
        // start page's marks, which would show again when it comes back.
        f.Com控制按扭[kOpenForumButton]->click();
        QTRY_VERIFY(f.findBar->isHidden());
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.WebBrowser新加[0]), QStringLiteral("Fruit"), kLoadMs);
        f.Comman上页[0]->click(); // back to the start page, as it was
        QTRY_VERIFY(f.browser->isVisible());
        QTRY_VERIFY(FindColour(kMatchColour).isNull());
    }
};

PELLORIN_ENGINE_TEST_MAIN(DesktopFindInPage)
#include "test_desktop_find_in_page.moc"
