#pragma once
// Keeps every control of a window in proportion to the window's inner size. The geometry
// each control had at ResizeInit is kept as text in its "Tag" property.
#include <QPointer>
#include <vector>

class QWidget;

class resize {
public:
    // Records the window's inner size and each control's left, top, width and height.
    void ResizeInit(QWidget* window);
    // Places every control at its recorded geometry scaled to the current inner size.
    void ResizeForm(QWidget* window);

    int recordedWidth() const { return recordedWidth_; }
    int recordedHeight() const { return recordedHeight_; }

    // The controls of a window: every widget the window's design named, at any depth.
    static std::vector<QWidget*> Controls(QWidget* window);

private:
    int recordedWidth_ = 0;
    int recordedHeight_ = 0;
    std::vector<QPointer<QWidget>> controls_;
};
