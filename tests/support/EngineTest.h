#pragma once
// In-process tests with the real web engine: a main window with real browsers, its forum
// list read from a web.ini the test writes, and helpers to see what each view shows.
#include "form/Form.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QtTest>
#include <memory>

class QWebEngineView;
class QWebEnginePage;

namespace testenv {

class LocalHttpServer;

// Before the application object: the engine's settings, and private per-user folders so
// that the browser profile of the tests never touches the real user's.
void PrepareEngineTests();
// After the last window is gone: the profile is released as the program releases it.
void FinishEngineTests();

// The forum list of a web.ini: the home address and the forum addresses from forum 0 on;
// forums without an address given get the unset marker "http://".
void WriteForumList(const QString& folder, const QString& home, const QStringList& forums);

// Serves pages /forum0 .. /forum<count-1>, titled "Forum page N"; returns their addresses.
QStringList ServeForumPages(LocalHttpServer& server, int count);

// A main window with real browsers, started as the program starts it, and shown.
class EngineForm {
  public:
    EngineForm(const QString& home, const QStringList& forums);
    ~EngineForm();
    Form主页& form() { return *form_; }

    ProgramFolder folder;
    MessageBoxes boxes;

  private:
    std::unique_ptr<Form主页> form_;
};

// The engine view of a browser control (made if the control has none yet; a control out of
// sight keeps it until it is next hidden).
QWebEngineView* ViewOf(platform::IWebBrowser2* browser);
// The engine page of a browser control (made if the control has none yet).
QWebEnginePage* PageOf(platform::IWebBrowser2* browser);
// The title of the page the browser shows; empty when it has no page.
QString TitleOf(platform::IWebBrowser2* browser);
// Runs a script in the page and returns its result as text, waiting for it.
QString RunScript(QWebEnginePage* page, const QString& script);
QString RunScript(QWebEngineView* view, const QString& script);

} // namespace testenv

// A test main for engine tests: the engine is prepared before QApplication exists.
#define PELLORIN_ENGINE_TEST_MAIN(TestObject)                                                      \
    int main(int argc, char* argv[]) {                                                             \
        testenv::PrepareEngineTests();                                                             \
        int code = 0;                                                                              \
        {                                                                                          \
            QApplication app(argc, argv);                                                          \
            QApplication::setQuitOnLastWindowClosed(false);                                        \
            TestObject test;                                                                       \
            QTEST_SET_MAIN_SOURCE_PATH                                                             \
            code = QTest::qExec(&test, argc, argv);                                                \
            testenv::FinishEngineTests();                                                          \
        }                                                                                          \
        return code;                                                                               \
    }
