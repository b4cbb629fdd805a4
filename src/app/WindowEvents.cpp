#include "app/WindowEvents.h"

#include "app/Tray.h"
#include "form/Form.h"
#include "layout/Resize.h"
#include "platform/desktop/CompositorAnswers.h"
#include "platform/desktop/WindowHandles.h"
#include "settings/ForumListFiles.h"

#include <QCloseEvent>
#include <QWindowStateChangeEvent>

namespace {

// A change of the window's size or state: tray first, then the proportional resize.
void Form_Resize(Form主页& f, ::resize& resizer) {
    TrayOnResize(f);
    resizer.ResizeForm(f.inner);
}

class WindowEvents : public QObject {
  public:
    explicit WindowEvents(Form主页& form) : QObject(&form), form_(form) { setObjectName(kName); }

    // Found by name: without Q_OBJECT a qobject_cast cannot tell this class from QObject.
    static inline const QString kName = QStringLiteral("windowEvents");

    ::resize resizer;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &form_ && event->type() == QEvent::Close) {
            event->ignore(); // the window only hides; the exit commands end the program
            Form_Unload(form_);
            return true;
        }
        if (watched == &form_ && event->type() == QEvent::WindowStateChange && StaleMinimise(event))
            return true;
        if ((watched == &form_ && event->type() == QEvent::WindowStateChange) ||
            (watched == form_.inner && event->type() == QEvent::Resize))
            Form_Resize(form_, resizer);
        return false;
    }

  private:
    // Qt on X11 remembers that the window manager once held the window iconic until the
    // manager's WM_STATE says otherwise; a window withdrawn while minimised and mapped anew by
    // the program can then be reported minimised by the first change of its state properties
    // after the show, though the window manager shows it in its normal state. Hiding it on
    // that report would leave the window out of sight. The report is put right instead: the
    // window leaves the minimised state it never entered.
    bool StaleMinimise(QEvent* event) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        if (!event->spontaneous() || !form_.isVisible() ||
            !(form_.windowState() & Qt::WindowMinimized) ||
            change->oldState() & Qt::WindowMinimized ||
            platform::MinimisedOnScreen(platform::WindowHandle(&form_)))
            return false;
        form_.setWindowState(form_.windowState() & ~Qt::WindowMinimized);
        return true;
    }

    Form主页& form_;
};

WindowEvents* EventsOf(Form主页& form) {
    return static_cast<WindowEvents*>(
        form.findChild<QObject*>(WindowEvents::kName, Qt::FindDirectChildrenOnly));
}

} // namespace

void WireWindowEvents(Form主页& form) {
    auto* events = new WindowEvents(form);
    form.installEventFilter(events);
    form.inner->installEventFilter(events);
}

::resize& Resizer(Form主页& form) {
    return EventsOf(form)->resizer;
}

void Form_Unload(Form主页& f) {
    保存模块::SaveForumList(f);
    保存模块::SaveComboList(f);
    // The Alt of Alt+F4 may have had Qt ask a Wayland compositor to activate the window just
    // now: its answer must not land after the minimise.
    platform::AwaitCompositorAnswers();
    f.setWindowState((f.windowState() & ~Qt::WindowMaximized) | Qt::WindowMinimized);
    TrayOnCloseRequest(f);
}
