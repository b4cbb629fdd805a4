#include "app/MainForm.h"

#include "app/AppIcon.h"
#include "app/ControlButtonRow.h"
#include "app/Wiring.h"
#include "browser/StatusDesign.h"
#include "layout/Resize.h"
#include "pages/Navigation.h"
#include "pages/PageSetDesign.h"
#include "platform/MessageBox.h"
#include "platform/SingleInstance.h"
#include "platform/Twips.h"
#include "proctool/ProcessTool.h"
#include "settings/SaveModule.h"
#include "settings/ToolboxDesign.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace {
Form主页* g_instance = nullptr;
const QColor kWindowColour(192, 255, 192);
constexpr int kPulseIntervalMs = 1000;
} // namespace

Form主页* Form主页::instance() { return g_instance; }

Form主页::Form主页(platform::BrowserFactory makeBrowser) {
    g_instance = this;
    Form_Initialize();

    setObjectName(QStringLiteral("Form主页"));
    setWindowTitle(QStringLiteral("Pellorin"));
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
    ApplyStackingOrder(*this);

    打开论坛开关时间 = new QTimer(this);
    打开论坛开关时间->setObjectName(QStringLiteral("打开论坛开关时间"));
    打开论坛开关时间->setInterval(kPulseIntervalMs);

    WireBrowserHost(*this);
    WireNavigation(*this);
    WireOpening(*this);
    WireCommands(*this);
    WireForumListEditor(*this);
    WireSelection(*this);
    WireTray(*this);
    WireBossKey(*this);
    connect(关闭进程, &QPushButton::clicked, this, [this] { 关闭进程_Click(*this); });
    inner->installEventFilter(this);

    // The inner area measures 10680 × 8805 twips; the menu bar lies above it.
    const int innerWidth = platform::TwipsToPixelsX(10680);
    const int innerHeight = platform::TwipsToPixelsY(8805);
    move(platform::TwipsToPixelsX(2520), platform::TwipsToPixelsY(1770));
    resize(innerWidth, innerHeight + menuBar()->sizeHint().height());
    inner->resize(innerWidth, innerHeight);
}

Form主页::~Form主页() {
    delete resizer_;
    if (g_instance == this)
        g_instance = nullptr;
}

::resize* Form主页::resizer() {
    if (!resizer_)
        resizer_ = new ::resize;
    return resizer_;
}

void Form主页::Form_Initialize() { pulseCounter = 2; }

bool Form主页::Form_Load() {
    if (platform::AnotherInstanceRunning()) {
        if (platform::MsgBox(QStringLiteral("程序已运行，先退出程序再运行"), platform::vbYesNo,
                             QStringLiteral("关闭")) == platform::vbNo)
            return false;
        关闭进程_Click(*this);
        platform::MsgBox(QStringLiteral("重新打开程序"));
        // When the earlier copy was ended, this one holds the per-user lock from now on.
        platform::AnotherInstanceRunning();
    }
    保存模块::LoadForumList();
    保存模块::LayoutPageSlots();
    保存模块::FillPageSlots();
    保存模块::LoadComboList();
    resizer()->ResizeInit(inner);
    ReturnToStartPage(*this);
    打开论坛开关时间->start();
    Combo1->setEditText(Tex原主页[0]->text());
    if (Text3[51]->text() == QLatin1String("1"))
        Com控制按扭[1]->click();
    if (Text3[55]->text() == QLatin1String("1")) {
        Check2->setChecked(true);
        Check2->setText(QStringLiteral("已锁定热键"));
        Text4->setReadOnly(true);
    } else {
        Check2->setChecked(false);
        Check2->setText(QStringLiteral("请重设热键"));
        Text4->setReadOnly(false);
    }
    return true;
}

void Form主页::closeEvent(QCloseEvent* event) {
    event->ignore();
    Form_Unload();
}

void Form主页::Form_Unload() {
    保存模块::SaveForumList();
    保存模块::SaveComboList();
    setWindowState((windowState() & ~Qt::WindowMaximized) | Qt::WindowMinimized);
    TrayOnCloseRequest(*this);
}

void Form主页::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        Form_Resize();
}

bool Form主页::eventFilter(QObject* watched, QEvent* event) {
    if (watched == inner && event->type() == QEvent::Resize)
        Form_Resize();
    return QMainWindow::eventFilter(watched, event);
}

void Form主页::Form_Resize() {
    TrayOnResize(*this);
    resizer()->ResizeForm(inner);
}
