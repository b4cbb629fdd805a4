#include "platform/desktop/CompositorAnswers.h"

#include "platform/desktop/WindowSystem.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client-core.h>

namespace platform {

void AwaitCompositorAnswers() {
    if (!RunsOnWayland()) return;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!native) return;
    auto* display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
    // The answers are dispatched here, on the program's own thread, as they come: Qt sends
    // the activation from its handler of the compositor's answer.
    if (display) wl_display_roundtrip(display);
}

} // namespace platform
