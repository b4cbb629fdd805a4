#include "pages/FrontPage.h"

#include "form/Form.h"

#include <QGroupBox>

platform::IWebBrowser2* FrontPage(const Form主页& f) {
    // Commands may leave more than one page frame shown (a forum picked by name leaves the
    // start page frame shown beneath it): the top one in the stacking order is in front,
    // and the window's children are listed bottom up.
    const QObjectList& stack = f.inner->children();
    for (auto control = stack.crbegin(); control != stack.crend(); ++control) {
        const auto* frame = qobject_cast<const QGroupBox*>(*control);
        if (!frame || frame->isHidden()) continue;
        if (frame == f.Frame1工具) return nullptr;
        if (frame == f.Frame1) return f.browser;
        for (int i = 0; i < kPageSlots; ++i)
            if (frame == f.Frame1另加[i]) return f.WebBrowser新加[i];
    }
    return nullptr;
}
