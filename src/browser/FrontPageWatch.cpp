#include "browser/FrontPageWatch.h"

#include "browser/FindBar.h"
#include "browser/PageCommands.h"
#include "form/Form.h"
#include "pages/FrontPage.h"

#include <QEvent>
#include <QGroupBox>
#include <QPointer>

namespace {

// The commands show and hide several frames in a row; the page in front is looked at once
// they are done, when the event loop next turns.
class FrontPageWatch : public QObject {
  public:
    explicit FrontPageWatch(Form主页& form) : QObject(&form), form_(form), front_(FrontPage(form)) {
        for (QWidget* frame : form.Frame1另加)
            frame->installEventFilter(this);
        form.Frame1->installEventFilter(this);
        form.Frame1工具->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const bool shownOrHidden =
            event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent;
        if (shownOrHidden && !checkPending_) {
            checkPending_ = true;
            QMetaObject::invokeMethod(
                this, [this] { check(); }, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    void check() {
        checkPending_ = false;
        platform::IWebBrowser2* front = FrontPage(form_);
        if (front != front_ && !form_.findBar->isHidden()) CloseFindBar(form_, front_);
        front_ = front;
        FollowFrontPageLoading(form_);
    }

    Form主页& form_;
    QPointer<platform::IWebBrowser2> front_; // the page in front when last looked at
    bool checkPending_ = false;
};

} // namespace

void WatchFrontPage(Form主页& form) {
    new FrontPageWatch(form);
}
