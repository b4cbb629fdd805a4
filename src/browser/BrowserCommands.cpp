#include "browser/BrowserCommands.h"

#include "form/Form.h"

void back_Click(Form主页& f) {
    f.browser->GoBack();
}

void forward_Click(Form主页& f) {
    f.browser->GoForward();
}

void refresh_Click(Form主页& f) {
    f.browser->Refresh();
}

void stop_Click(Form主页& f) {
    if (f.browser->Busy()) f.browser->Stop();
}

void print_Click(Form主页& f) {
    f.browser->ExecWB(platform::OLECMDID_PRINT, platform::OLECMDEXECOPT_DODEFAULT);
}

void printView_Click(Form主页& f) {
    f.browser->ExecWB(platform::OLECMDID_PRINTPREVIEW, platform::OLECMDEXECOPT_DODEFAULT);
}
