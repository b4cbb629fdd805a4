#include "platform/desktop/StatusBar.h"

#include "platform/desktop/CapsLockState.h"
#include "platform/desktop/Twips.h"

#include <QDateTime>
#include <QLabel>
#include <QTimer>

namespace platform {
namespace {
constexpr int kMargin = 1;
constexpr int kSpacing = 2;

// The Caps Lock panel shows its caption lit while Caps Lock is on and greyed while it is
// off. Without keyboard indicators it stays lit, as designed.
void FollowCapsLock(QLabel* panel) {
    CapsLockState* capsLock = CapsLockState::instance();
    if (!capsLock) return;
    panel->setEnabled(capsLock->isOn());
    QObject::connect(capsLock, &CapsLockState::changed, panel, &QLabel::setEnabled);
}
} // namespace

StatusBar::StatusBar(const QVector<PanelDesign>& panels, QWidget* parent)
    : QFrame(parent), clock_(new QTimer(this)), flash_(new QTimer(this)) {
    for (const PanelDesign& design : panels) {
        auto* panel = new QLabel(design.text, this);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setToolTip(design.toolTip);
        panel->setFixedWidth(TwipsToPixelsX(design.widthTwips));
        panels_.append(panel);
        styles_.append(design.style);
        if (design.style == PanelStyle::CapsLock) FollowCapsLock(panel);
    }
    placePanels();
    connect(clock_, &QTimer::timeout, this, &StatusBar::refreshClockPanels);
    clock_->start(1000);
    refreshClockPanels();
    flash_->setObjectName(QStringLiteral("flash"));
    flash_->setSingleShot(true);
    connect(flash_, &QTimer::timeout, this, &StatusBar::endFlash);
}

// Panels keep their widths from the left; what the bar is too narrow for is cut off at
// its right edge.
void StatusBar::placePanels() {
    int left = kMargin;
    for (QLabel* panel : panels_) {
        panel->setGeometry(left, kMargin, panel->width(), qMax(0, height() - 2 * kMargin));
        left += panel->width() + kSpacing;
    }
}

void StatusBar::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    placePanels();
}

QString StatusBar::panelText(int number) const {
    if (number < 1 || number > panels_.size()) return {};
    return panels_[number - 1]->text();
}

bool StatusBar::panelLit(int number) const {
    return number >= 1 && number <= panels_.size() && panels_[number - 1]->isEnabled();
}

QRect StatusBar::panelGeometry(int number) const {
    if (number < 1 || number > panels_.size()) return {};
    return panels_[number - 1]->geometry();
}

void StatusBar::setPanelText(int number, const QString& text) {
    if (number < 1 || number > panels_.size()) return;
    panels_[number - 1]->setText(text);
}

void StatusBar::flashPanelText(int number, const QString& text, int ms) {
    if (number < 1 || number > panels_.size()) return;
    // A flash over a flash keeps the text from before the first.
    const bool flashing =
        flash_->isActive() && number == flashPanel_ && panelText(number) == flashText_;
    if (!flashing) {
        endFlash();
        textBeforeFlash_ = panelText(number);
    }
    flashPanel_ = number;
    flashText_ = text;
    setPanelText(number, text);
    flash_->start(ms);
}

void StatusBar::endFlash() {
    flash_->stop();
    if (flashPanel_ && panelText(flashPanel_) == flashText_)
        setPanelText(flashPanel_, textBeforeFlash_);
    flashPanel_ = 0;
}

void StatusBar::refreshClockPanels() {
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < panels_.size(); ++i) {
        switch (styles_[i]) {
        case PanelStyle::Date:
            panels_[i]->setText(now.toString(QStringLiteral("yyyy-M-d")));
            break;
        case PanelStyle::Time:
            panels_[i]->setText(now.toString(QStringLiteral("H:mm")));
            break;
        case PanelStyle::CapsLock: // follows the keyboard by itself
            break;
        case PanelStyle::Text:
            break;
        }
    }
}

} // namespace platform
