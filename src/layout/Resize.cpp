#include "layout/Resize.h"

#include "app/Design.h"
#include "platform/Twips.h"

#include <QLocale>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace {
const char* const kTag = "Tag";

QString NumberText(double value) {
    // Whole numbers without a decimal point, fractions with the user's decimal separator.
    if (value == std::floor(value))
        return QString::number(qint64(value));
    return QLocale().toString(value, 'g', 7);
}

// The text before the next space, from `from` on; advances `from` past that space.
// A field with no space after it reads as 0.
double NextField(const QString& tag, qsizetype& from, double previous) {
    const qsizetype space = tag.indexOf(QLatin1Char(' '), from);
    if (space < 0)
        return 0;
    const QString text = tag.mid(from, space - from);
    from = space + 1;
    bool ok = false;
    double value = QLocale().toDouble(text, &ok);
    if (!ok)
        value = text.toDouble(&ok);
    return ok ? value : previous;
}
} // namespace

std::vector<QWidget*> resize::Controls(QWidget* window) {
    std::vector<QWidget*> controls;
    for (QWidget* child : window->findChildren<QWidget*>())
        if (design::IsControl(child))
            controls.push_back(child);
    return controls;
}

void resize::ResizeInit(QWidget* window) {
    const int tx = platform::TwipsPerPixelX(), ty = platform::TwipsPerPixelY();
    recordedWidth_ = int(std::nearbyint(double(window->width()) * tx));
    recordedHeight_ = int(std::nearbyint(double(window->height()) * ty));
    controls_.clear();
    for (QWidget* control : Controls(window)) {
        const platform::TwipRect g = platform::GeometryTwips(control);
        control->setProperty(kTag, NumberText(g.left) + QLatin1Char(' ') + NumberText(g.top) +
                                       QLatin1Char(' ') + NumberText(g.width) +
                                       QLatin1Char(' ') + NumberText(g.height) +
                                       QLatin1Char(' '));
        controls_.emplace_back(control);
    }
}

void resize::ResizeForm(QWidget* window) {
    if (recordedWidth_ == 0 || recordedHeight_ == 0)
        return; // nothing recorded yet: nothing to scale from
    const double fx = double(window->width()) * platform::TwipsPerPixelX() / recordedWidth_;
    const double fy = double(window->height()) * platform::TwipsPerPixelY() / recordedHeight_;
    double left = 0, top = 0, width = 0, height = 0;
    for (const QPointer<QWidget>& control : controls_) {
        if (!control)
            continue;
        const QString tag = control->property(kTag).toString();
        if (tag.isEmpty())
            continue;
        qsizetype from = 0;
        left = NextField(tag, from, left);
        top = NextField(tag, from, top);
        width = NextField(tag, from, width);
        height = NextField(tag, from, height);
        platform::MoveTwips(control, left * fx, top * fy, width * fx, height * fy);
    }
}
