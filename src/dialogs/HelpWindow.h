#pragma once
// The help window: one placeholder line.
#include <QDialog>
#include <array>

class QLabel;

// No Q_OBJECT: moc reads only ASCII class names.
class h帮助 : public QDialog {
  public:
    h帮助();
    std::array<QLabel*, 1> Label1{};
};

// Shows the help window, centred on the screen; the one already open is shown again.
h帮助* ShowHelpWindow();
