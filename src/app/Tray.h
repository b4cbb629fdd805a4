#pragma once
// The tray icon: hiding into the tray on minimise and close, and its menu.
#include <QObject>
#include <cstdint>

class Form主页;

// Before the proportional resize: a minimised window hides into the tray under the tip
// "Orvane"; any other state takes the icon away.
void TrayOnResize(Form主页& form);
// After the settings were saved on a close request: adds the icon under the close tip.
void TrayOnCloseRequest(Form主页& form);

// Mouse activity on the tray icon: a button released opens the tray menu where the mouse is.
void Form_MouseMove(Form主页& form, std::uint32_t mouseMessage);

// Shows the window in its normal state (the tray menu's "显示窗口" and "论坛热键设置").
void ShowNormal(Form主页& form);

// A window hidden in the tray has been withdrawn from the window manager, which may then
// drop its minimised state; the window system reports that as a change to the normal state.
// It is no restore: the window stays minimised, and its icon stays, until a command shows it.
class KeepHiddenMinimised : public QObject {
  public:
    explicit KeepHiddenMinimised(Form主页& form);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Form主页& form_;
};
