#pragma once
// The about window: the maker's name, contact lines and a link to the maker's web site.
#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

// No Q_OBJECT: moc reads only ASCII class names; the window needs no signals of its own.
class abou关于 : public QDialog {
  public:
    abou关于();

    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    std::array<QLabel*, 2> Label2{};
    QPushButton* ok = nullptr;
    QLabel* engineVersion = nullptr;

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Opens the about window, modeless and without an owner; the one already open is shown
// again instead of a second copy.
abou关于* ShowAboutWindow();
