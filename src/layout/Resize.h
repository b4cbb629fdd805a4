#pragma once
// Keeps every control of a window in proportion to the window's inner size. The geometry
// each control had at ResizeInit is kept as text in its own "Tag" property, "L T W H ".
#include <QPointer>
#include <vector>

class QWidget;

class resize {
  public:
    // Records the window's inner size and each control's left, top, width and height.
    void ResizeInit(QWidget* window);
    // Places every control at its recorded geometry scaled to the current inner size.
    // Does nothing while no inner size is recorded (before ResizeInit, or a size of 0).
    void ResizeForm(QWidget* window);

    int recordedWidth() const { return recordedWidth_; }
    int recordedHeight() const { return recordedHeight_; }

    // The controls of a window: every widget the window's design named, at any depth.
    static std::vector<QWidget*> Controls(QWidget* window);

  private:
    void FindControls(QWidget* window);

    int recordedWidth_ = 0;
    int recordedHeight_ = 0;
    // The window's controls as ResizeInit found them. The set is fixed for the window's
    // life, so it is not enumerated afresh on every size change.
    QPointer<QWidget> window_;
    std::vector<QPointer<QWidget>> controls_;
};
