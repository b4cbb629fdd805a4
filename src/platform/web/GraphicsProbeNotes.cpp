#include "platform/web/GraphicsProbeNotes.h"

#include <QStringList>
#include <QtGlobal>

namespace platform {
namespace {

// What Qt's window system, its graphics layer and the engine say when neither OpenGL nor
// Vulkan can be had. Whole lines: a line that only starts the same way is another message.
const QStringList kNotes = {
    // Qt 6.8
    QStringLiteral("QXcbIntegration: Cannot create platform OpenGL context, neither GLX nor "
                   "EGL are enabled"),
    QStringLiteral("QXcbIntegration: Cannot create platform offscreen surface, neither GLX nor "
                   "EGL are enabled"),
    QStringLiteral("QRhiGles2: Failed to create temporary context"),
    QStringLiteral("QRhiGles2: Failed to create context"),
    QStringLiteral("Failed to create platform Vulkan instance"),
    QStringLiteral("Unable to detect GPU vendor."),
    // Qt 6.4
    QStringLiteral("No suitable graphics backend found"),
};
// ... and this one followed by Vulkan's error code.
const QString kVulkanNote = QStringLiteral("Failed to create Vulkan instance: ");

QtMessageHandler g_previous = nullptr;

void PassAllButProbeNotes(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (type == QtWarningMsg && IsGraphicsProbeNote(message)) return;
    g_previous(type, context, message);
}

bool IsNumber(QStringView text) {
    bool number = false;
    (void)text.toInt(&number);
    return number;
}

} // namespace

bool IsGraphicsProbeNote(const QString& message) {
    // Some of them end in a line break of their own.
    QStringView line(message);
    while (line.endsWith(QLatin1Char('\n')))
        line.chop(1);
    if (line.startsWith(kVulkanNote)) return IsNumber(line.mid(kVulkanNote.size()));
    return kNotes.contains(line);
}

void DropGraphicsProbeNotes() {
    if (g_previous) return; // in place already
    g_previous = qInstallMessageHandler(PassAllButProbeNotes);
}

} // namespace platform
