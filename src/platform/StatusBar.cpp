#include "platform/StatusBar.h"

#include "platform/Twips.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

namespace platform {

StatusBar::StatusBar(const QVector<PanelDesign>& panels, QWidget* parent)
    : QFrame(parent), clock_(new QTimer(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(2);
    for (const PanelDesign& design : panels) {
        auto* panel = new QLabel(design.text, this);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setToolTip(design.toolTip);
        panel->setFixedWidth(TwipsToPixelsX(design.widthTwips));
        row->addWidget(panel);
        panels_.append(panel);
        styles_.append(design.style);
    }
    row->addStretch(1);
    connect(clock_, &QTimer::timeout, this, &StatusBar::refreshClockPanels);
    clock_->start(1000);
    refreshClockPanels();
}

QString StatusBar::panelText(int number) const {
    if (number < 1 || number > panels_.size())
        return {};
    return panels_[number - 1]->text();
}

void StatusBar::setPanelText(int number, const QString& text) {
    if (number < 1 || number > panels_.size())
        return;
    panels_[number - 1]->setText(text);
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
        case PanelStyle::CapsLock:
            // Qt reports no lock-key state; the panel keeps its design caption.
            break;
        case PanelStyle::Text:
            break;
        }
    }
}

} // namespace platform
