#pragma once
// The main window as the program starts it, every handler connected, its settings files
// (web.ini, wang.dat) read from a folder of the benchmark's own; every page of it followed:
// its loads and its mark.
#include "page_switch_marker.h"
#include "page_switch_timing.h"

#include "platform/desktop/MessageBox.h"
#include "platform/system/AppPath.h"
#include "platform/system/ScopedInstall.h"

#include <array>
#include <memory>

class Form主页;

namespace pageswitch {

class SwitchWindow {
  public:
    explicit SwitchWindow(const QString& settingsFolder);
    ~SwitchWindow();

    // False when start-up ended the program or the window never came on screen.
    bool started() const { return started_; }
    Form主页& form() { return *form_; }
    Page& page(int number) { return pages_[number]; }

    // Clicks "打开全部网页" and waits until every page has loaded; false on the timeout.
    bool OpenAll(int timeoutMs);
    // Gives every page its mark, the document it holds and those it loads later.
    void MarkAll();
    // Whether every page's mark lies on the screen.
    bool MarksOnScreen();

  private:
    // The settings folder stands for the program's folder.
    class Folder : public platform::IAppPath {
      public:
        explicit Folder(const QString& path) : path_(path) {}
        QString Path() const override { return path_; }

      private:
        QString path_;
        platform::ScopedInstall<platform::IAppPath> installed_{*this};
    };
    // A message box would stop the run until someone answers it: each is printed instead,
    // and a question answered No.
    class Boxes : public platform::IMessageBoxes {
      public:
        int MsgBox(const QString& text, int buttons, const QString& title) override;

      private:
        platform::ScopedInstall<platform::IMessageBoxes> installed_{*this};
    };

    Folder folder_;
    Boxes boxes_;
    std::unique_ptr<Form主页> form_;
    std::array<Page, kStartPage + 1> pages_{};
    bool started_ = false;
};

} // namespace pageswitch
