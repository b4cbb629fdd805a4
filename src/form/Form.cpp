#include "form/Form.h"
#include "platform/system/ProgramName.h"

#include "form/AppIcon.h"
#include "form/ControlButtonRow.h"
#include "form/FindBarDesign.h"
#include "form/PageSetDesign.h"
#include "form/StackingOrder.h"
#include "form/StatusDesign.h"
#include "form/ToolboxDesign.h"
#include "platform/desktop/Twips.h"

#include <QMenuBar>
#include <QTimer>

namespace {
const QColor kWindowColour(192, 255, 192);
constexpr int kPulseIntervalMs = 1000;
} // namespace

Form主页::Form主页(platform::BrowserFactory makeBrowser) {
    Form_Initialize();

    setObjectName(QStringLiteral("Form主页"));
    setWindowTitle(platform::kProgramName);
    setWindowIcon(AppIcon());

    inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("inner"));
    setCentralWidget(inner);
    QPalette palette = inner->palette();
    palette.setColor(QPalette::Window, kWindowColour);
    inner->setPalette(palette);
    inner->setAutoFillBackground(true);

    BuildPageSet(*this, makeBrowser);
    BuildToolbox(*this);
    BuildControlButtonRow(*this);
    BuildStatusBar(*this);
    BuildMenus(*this);
    BuildPageKeys(*this);
    BuildFindBar(*this);
    ApplyStackingOrder(*this);

    打开论坛开关时间 = new QTimer(this);
    打开论坛开关时间->setObjectName(QStringLiteral("打开论坛开关时间"));
    打开论坛开关时间->setInterval(kPulseIntervalMs);

    // The inner area measures 10680 × 8805 twips; the menu bar lies above it.
    const int innerWidth = platform::TwipsToPixelsX(10680);
    const int innerHeight = platform::TwipsToPixelsY(8805);
    move(platform::TwipsToPixelsX(2520), platform::TwipsToPixelsY(1770));
    resize(innerWidth, innerHeight + menuBar()->sizeHint().height());
    inner->resize(innerWidth, innerHeight);
}

void Form主页::Form_Initialize() {
    pulseCounter = 2;
}
