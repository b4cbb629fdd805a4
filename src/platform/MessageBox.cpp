#include "platform/MessageBox.h"

#include "platform/ProgramName.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {

const QString kAppTitle = kProgramName;

namespace {
MsgBoxHandler& TestHandler() {
    static MsgBoxHandler handler;
    return handler;
}
} // namespace

void SetMsgBoxHandlerForTesting(MsgBoxHandler handler) { TestHandler() = std::move(handler); }

int MsgBox(const QString& text, int buttons, const QString& title) {
    if (TestHandler())
        return TestHandler()(text, buttons, title);
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    if (buttons == vbYesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? vbYes : vbNo;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return vbOK;
}

} // namespace platform
