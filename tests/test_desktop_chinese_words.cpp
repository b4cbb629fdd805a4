// Every word of the window in Chinese, Qt's and the engine's own too, whatever the system's
// locale: the engine's context menu (opened with a real right click), the buttons of a
// message box, the engine's messages of form checks and its error pages. The pages are
// still asked for in the system's language: a German system gets German forums.
#include "platform/desktop/MessageBox.h"
#include "platform/system/QtTranslations.h"
#include "support/DesktopInput.h"
#include "support/EngineTest.h"
#include "support/LocalHttpServer.h"
#include "support/ProgramRun.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QWebEngineView>
#include <QtTest>

using namespace testenv;

namespace {
constexpr int kLoadMs = 20000;
constexpr int kStartMs = 30000;

// A page with a text box that must be filled in.
void ServeFormPage(LocalHttpServer& server) {
    server.servePage(
        QStringLiteral("/form"), QStringLiteral("Form"),
        QStringLiteral("<form><input id='name' required><button>送出</button></form>"));
}

QString BodyText(QWebEngineView* view) {
    return RunScript(view, QStringLiteral("document.body ? document.body.innerText : ''"));
}
} // namespace

class DesktopChineseWords : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // As the program does at its start; the engine adds its own translation itself.
        QVERIFY(platform::InstallQtTranslation(QStringLiteral("qtbase")));
    }

    void contextMenuOfThePageIsChinese() {
        LocalHttpServer server;
        ServeFormPage(server);
        EngineForm engine(server.url(QStringLiteral("/form")), {});
        Form主页& f = engine.form();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.browser), QStringLiteral("Form"), kLoadMs);
        QVERIFY(FocusWindow(QString::number(f.winId())));
        QWebEngineView* view = ViewOf(f.browser);
        const QPoint inPage = view->mapToGlobal(QPoint(view->width() / 2, view->height() - 40));
        QVERIFY(
            Xdotool({QStringLiteral("mousemove"), QString::number(inPage.x()),
                     QString::number(inPage.y()), QStringLiteral("click"), QStringLiteral("3")}));
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMenu*>(QApplication::activePopupWidget()), kLoadMs);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QStringList entries;
        for (QAction* entry : menu->actions())
            if (!entry->isSeparator()) entries << entry->text();
        QVERIFY(!entries.isEmpty());
        QCOMPARE(entries.first(), QStringLiteral("后退"));
        for (const QString& entry : entries) // no entry left in English
            QVERIFY2(!entry.contains(QRegularExpression(QStringLiteral("^[A-Za-z &]+$"))),
                     qPrintable(entries.join(QLatin1Char('|'))));
        QVERIFY(Xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    void enginesOwnWordsAreChinese() {
        LocalHttpServer server;
        ServeFormPage(server);
        EngineForm engine(server.url(QStringLiteral("/form")), {});
        Form主页& f = engine.form();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.browser), QStringLiteral("Form"), kLoadMs);
        QWebEngineView* view = ViewOf(f.browser);
        // The message the engine shows for a required box left empty.
        QCOMPARE(
            RunScript(view, QStringLiteral("document.getElementById('name').validationMessage")),
            QStringLiteral("请填写此字段。"));
        // Its error page for an address that refuses the connection (port 9: nothing listens).
        f.browser->Navigate(QStringLiteral("http://127.0.0.1:9/"));
        QTRY_VERIFY_WITH_TIMEOUT(BodyText(view).contains(QStringLiteral("无法访问此网站")),
                                 kLoadMs);
    }

    void messageBoxButtonsAreChinese() {
        QStringList buttons;
        // The box is modal: it is read and answered from the event loop it runs.
        QTimer::singleShot(0, [&buttons] {
            QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
            box->button(QMessageBox::No)->click();
        });
        platform::QtMessageBoxes boxes;
        QCOMPARE(boxes.MsgBox(QStringLiteral("要结束吗？"), platform::vbYesNo, platform::kAppTitle),
                 platform::vbNo);
        buttons.sort();
        QCOMPARE(buttons, (QStringList{QStringLiteral("否(&N)"), QStringLiteral("是(&Y)")}));
    }

    void pagesAreAskedForInTheSystemsLanguage() {
        LocalHttpServer server;
        // The page tells the server the language its script sees.
        server.servePage(QStringLiteral("/start"), QStringLiteral("Start"),
                         QStringLiteral("<script>new Image().src = '/language/' + "
                                        "navigator.language;</script>"));
        ProgramRun run;
        WriteForumList(run.folder(), server.url(QStringLiteral("/start")), {});
        run.setVariable(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
        run.setVariable(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
        run.setVariable(QStringLiteral("LANGUAGE"), QString());
        QVERIFY(run.start());
        QVERIFY(!run.waitForMainWindow(kStartMs).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(server.hits(QStringLiteral("/start")) > 0, kLoadMs);
        const QByteArray asked = server.headerSeen(QStringLiteral("/start"), "Accept-Language");
        QVERIFY2(asked.startsWith("de-DE"), asked);
        QVERIFY2(!asked.contains("zh"), asked);
        QTRY_VERIFY_WITH_TIMEOUT(server.hits(QStringLiteral("/language/de-DE")) > 0, kLoadMs);
    }
};

PELLORIN_ENGINE_TEST_MAIN(DesktopChineseWords)
#include "test_desktop_chinese_words.moc"
