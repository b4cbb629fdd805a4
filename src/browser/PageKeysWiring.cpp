#include "browser/PageKeysWiring.h"

#include "browser/FindBar.h"
#include "browser/FrontPageWatch.h"
#include "browser/PageCommands.h"
#include "form/Form.h"
#include "pages/FrontPage.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

bool IsKeyOf(const QKeyEvent& key, const QAction* action) {
    return QKeySequence(key.keyCombination()) == action->shortcut();
}

// In a text box the box's own keys win: the browser keys reach it as keys, not as
// commands for the page.
class TextBoxKeys : public QObject {
  public:
    explicit TextBoxKeys(Form主页& form) : QObject(&form), form_(form) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return false;
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (IsKeyOf(key, form_.pageBack) || IsKeyOf(key, form_.pageForward) ||
            IsKeyOf(key, form_.pageStop)) {
            event->accept();
            return true;
        }
        return false;
    }

  private:
    Form主页& form_;
};

// The find box's own keys: Enter and Shift+Enter move between the matches, Esc closes the
// bar.
class FindBoxKeys : public TextBoxKeys {
  public:
    explicit FindBoxKeys(Form主页& form) : TextBoxKeys(form), form_(form) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return TextBoxKeys::eventFilter(watched, event);
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (key.key() == Qt::Key_Escape) {
            CloseFindBar(form_, FrontPage(form_));
            return true;
        }
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
            FindAgain(form_, key.modifiers() & Qt::ShiftModifier);
            return true;
        }
        return false;
    }

  private:
    Form主页& form_;
};

void WireFindBar(Form主页& f) {
    QObject::connect(f.findInPage, &QAction::triggered, &f, [&f] { OpenFindBar(f); });
    QObject::connect(f.findNext, &QAction::triggered, &f, [&f] { FindAgain(f, false); });
    QObject::connect(f.findPrevious, &QAction::triggered, &f, [&f] { FindAgain(f, true); });
    QObject::connect(f.findNextButton, &QPushButton::clicked, &f, [&f] { FindAgain(f, false); });
    QObject::connect(f.findPreviousButton, &QPushButton::clicked, &f, [&f] { FindAgain(f, true); });
    QObject::connect(f.findCloseButton, &QPushButton::clicked, &f,
                     [&f] { CloseFindBar(f, FrontPage(f)); });
    QObject::connect(f.findText, &QLineEdit::textEdited, &f, [&f] { FindTextEdited(f); });
    f.findText->installEventFilter(new FindBoxKeys(f));
}

void WireZoom(Form主页& f) {
    using platform::ZoomStep;
    QObject::connect(f.zoomIn, &QAction::triggered, &f, [&f] { ZoomFrontPage(f, ZoomStep::In); });
    QObject::connect(f.zoomOut, &QAction::triggered, &f, [&f] { ZoomFrontPage(f, ZoomStep::Out); });
    QObject::connect(f.zoomReset, &QAction::triggered, &f,
                     [&f] { ZoomFrontPage(f, ZoomStep::Reset); });
}

void WireBrowserKeys(Form主页& f) {
    QObject::connect(f.pageBack, &QAction::triggered, &f, [&f] { PageBack(f); });
    QObject::connect(f.pageForward, &QAction::triggered, &f, [&f] { PageForward(f); });
    QObject::connect(f.pageStop, &QAction::triggered, &f, [&f] { PageStop(f); });
    auto* textBoxKeys = new TextBoxKeys(f);
    for (QLineEdit* box : f.findChildren<QLineEdit*>())
        if (box != f.findText) box->installEventFilter(textBoxKeys);
}

// What every browser tells of its page: the find outcome, a zoom, whether it loads.
void WirePageOutcomes(Form主页& f) {
    using Browser = platform::IWebBrowser2;
    QList<Browser*> browsers{f.browser};
    for (Browser* slot : f.WebBrowser新加)
        browsers << slot;
    for (Browser* browser : browsers) {
        QObject::connect(browser, &Browser::FindTextFinished, &f,
                         [&f, browser](int active, int matches) {
                             ShowFindResult(f, browser, active, matches);
                         });
        QObject::connect(browser, &Browser::ZoomChange, &f,
                         [&f](int percent) { ShowZoom(f, percent); });
        QObject::connect(browser, &Browser::DownloadBegin, &f, [&f] { FollowFrontPageLoading(f); });
        QObject::connect(browser, &Browser::DownloadComplete, &f,
                         [&f] { FollowFrontPageLoading(f); });
    }
}

} // namespace

void WirePageKeys(Form主页& f) {
    WireFindBar(f);
    WireZoom(f);
    WireBrowserKeys(f);
    WirePageOutcomes(f);
    WatchFrontPage(f);
    FollowFrontPageLoading(f);
}
