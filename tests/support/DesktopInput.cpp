#include "support/DesktopInput.h"

#include "support/ForumListFile.h"
#include "support/ProgramRun.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace testenv {

namespace {

// One window line of "xwininfo -tree": id, name, class, size and absolute place.
const QRegularExpression kTreeLine(QString::fromLatin1(
    R"re((0x[0-9a-f]+) (?:"([^"]*)"|\(has no name\)): \(([^)]*)\)\s+(\d+)x(\d+)[+-]\d+[+-]\d+\s+\+(-?\d+)\+(-?\d+))re"));

QString TrayPanelTree() {
    const QString root =
        RunTool(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")});
    for (const QString& line : root.split(QLatin1Char('\n'))) {
        if (!line.contains(QStringLiteral("(\"panel\" \"trayer\")"))) continue;
        const auto match = kTreeLine.match(line);
        if (match.hasMatch())
            return RunTool(QStringLiteral("xwininfo"),
                           {QStringLiteral("-tree"), QStringLiteral("-id"), match.captured(1)});
    }
    return {};
}

} // namespace

void WriteLoopbackForumList(const QString& path, bool openToolbox) {
    ForumListFile file;
    file.setHome(QStringLiteral("Home"), QStringLiteral("http://127.0.0.1:9/"));
    for (int i = 0; i < kPageSlots; ++i)
        file.setForum(i, QString(), QStringLiteral("http://"));
    file.setCell(kOpenToolboxCell, openToolbox ? QStringLiteral("1") : QStringLiteral("0"))
        .setCell(kUnusedCell53, QStringLiteral("0"))
        .setCell(kUnusedCell54, QStringLiteral("0"))
        .setCell(kHotkeyLockedCell, QStringLiteral("1"))
        .append(QStringLiteral("not part of the forum list"))
        .write(path);
}

bool Xdotool(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    return xdotool.waitForFinished(10000) && xdotool.exitCode() == 0;
}

bool FocusWindow(const QString& windowId, int ms) {
    QDeadlineTimer deadline(ms);
    for (int attempt = 0; !deadline.hasExpired(); ++attempt) {
        const QString how =
            attempt % 2 == 0 ? QStringLiteral("windowactivate") : QStringLiteral("windowfocus");
        Xdotool({how, QStringLiteral("--sync"), windowId});
        if (RunTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}) == windowId)
            return true;
        QThread::msleep(100);
    }
    return false;
}

bool Ping(const QString& windowId, int ms) {
    QProcess client;
    client.start(qEnvironmentVariable("PELLORIN_X11_CLIENT"), {QStringLiteral("--ping"), windowId});
    const bool answered = client.waitForFinished(ms) && client.readAll().trimmed() == "pong";
    if (!answered) {
        client.kill();
        client.waitForFinished();
    }
    return answered;
}

QStringList WindowsNamed(qint64 pid, const QString& title) {
    return SearchWindows({QStringLiteral("--all"), QStringLiteral("--pid"), QString::number(pid),
                          QStringLiteral("--name"), QStringLiteral("^%1$").arg(title)});
}

TrayIcon FindTrayIcon(const QString& title) {
    for (const QString& line : TrayPanelTree().split(QLatin1Char('\n'))) {
        const auto match = kTreeLine.match(line);
        // Only an icon the tray host has mapped in its place can be clicked.
        if (match.hasMatch() && match.captured(2) == title &&
            ProgramRun::isViewable(match.captured(1))) {
            const QRect area(match.captured(6).toInt(), match.captured(7).toInt(),
                             match.captured(4).toInt(), match.captured(5).toInt());
            return {match.captured(1), area.center()};
        }
    }
    return {};
}

int ProgramTrayIcons() {
    return int(TrayPanelTree().count(QStringLiteral("(\"Pellorin\" \"Pellorin\")")));
}

QStringList PopupWindows(qint64 pid, const QStringList& except) {
    QStringList popups;
    const QStringList ids = SearchWindows(
        {QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(pid)});
    for (const QString& id : ids) {
        const QString hex = QStringLiteral("0x%1").arg(id.toULongLong(), 0, 16);
        if (except.contains(id) || except.contains(hex)) continue;
        const QString info = RunTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
        if (info.contains(QStringLiteral("Override Redirect State: yes"))) popups.append(id);
    }
    return popups;
}

bool ManagedByWindowManager(const QString& windowId) {
    const QString clients = RunTool(QStringLiteral("wmctrl"), {QStringLiteral("-l")});
    const quint64 wanted = windowId.toULongLong(nullptr, 0);
    for (const QString& line : clients.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (line.section(QLatin1Char(' '), 0, 0).toULongLong(nullptr, 16) == wanted) return true;
    return false;
}

QRect WindowGeometry(const QString& windowId) {
    const QString info = RunTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowId});
    auto value = [&info](const char* label) {
        const QRegularExpression pattern(QString::fromLatin1(label) +
                                         QStringLiteral(":\\s+(-?\\d+)"));
        return pattern.match(info).captured(1).toInt();
    };
    return {value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
            value("Height")};
}

namespace {
// The window's own contents, read from the server (Qt's grab reads the root window, which on
// XWayland shows nothing).
QImage WindowImage(const QString& windowId) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return {};
    const Window window = Window(windowId.toULongLong(nullptr, 0));
    XWindowAttributes attributes{};
    QImage image;
    if (XGetWindowAttributes(display, window, &attributes)) {
        if (XImage* pixels = XGetImage(display, window, 0, 0, unsigned(attributes.width),
                                       unsigned(attributes.height), AllPlanes, ZPixmap)) {
            image = QImage(attributes.width, attributes.height, QImage::Format_RGB32);
            for (int y = 0; y < attributes.height; ++y)
                for (int x = 0; x < attributes.width; ++x)
                    image.setPixel(x, y, QRgb(XGetPixel(pixels, x, y)));
            XDestroyImage(pixels);
        }
    }
    XCloseDisplay(display);
    return image;
}
} // namespace

QPoint FindColour(const QColor& colour, const QString& windowId) {
    // The whole X screen, read straight from the server (the root window's contents), or the
    // window's contents placed where the window is.
    const QPoint origin = windowId.isEmpty() ? QPoint() : WindowGeometry(windowId).topLeft();
    const QImage screen =
        windowId.isEmpty()
            ? QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
                  QImage::Format_RGB32)
            : WindowImage(windowId);
    // Runs of at least this many pixels belong to a painted area, not to a stray pixel
    // of some antialiased edge.
    constexpr int kMinimumRun = 20;
    const QRgb wanted = colour.rgb() & 0xffffff;
    QRect found;
    for (int y = 0; y < screen.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        int run = 0;
        for (int x = 0; x <= screen.width(); ++x) {
            if (x < screen.width() && (line[x] & 0xffffff) == wanted) {
                ++run;
                continue;
            }
            if (run >= kMinimumRun) found |= QRect(x - run, y, run, 1);
            run = 0;
        }
    }
    return found.isNull() ? QPoint() : origin + found.center();
}

} // namespace testenv
