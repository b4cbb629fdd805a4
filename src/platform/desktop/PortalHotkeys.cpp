#include "platform/desktop/PortalHotkeys.h"

#include "platform/desktop/VirtualKeys.h"
#include "platform/desktop/WindowSystem.h"
#include "platform/system/ProgramName.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QRandomGenerator>
#include <utility>

namespace platform {

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kShortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString kRegistryInterface = QStringLiteral("org.freedesktop.host.portal.Registry");
// The one shortcut the program binds, under an id that stays the same from run to run, and a
// session token that does too, so that the desktop keeps what the user set for it.
const QString kShortcutId = QStringLiteral("boss-key");
const QString kSessionToken = QStringLiteral("pellorin_boss_key");
const QString kShortcutDescription = QStringLiteral("显示 Pellorin 窗口（老板键）");
constexpr int kAvailabilityMs = 5000;
constexpr uint kResponseSuccess = 0;

using Shortcut = std::pair<QString, QVariantMap>;
using Shortcuts = QList<Shortcut>;

// A connection of its own to the session bus: the portal (from 1.20 on) takes a program's
// name from the first message each connection sends it, and Qt's shared connection may have
// asked the portal something before (Qt's own services do at start).
QDBusConnection Bus() {
    static const QDBusConnection connection = QDBusConnection::connectToBus(
        QDBusConnection::SessionBus, QStringLiteral("pellorin-portal"));
    return connection;
}

// The object path of the request a call with this token makes (the portal's documented rule),
// so that its answer is listened for before the call goes out.
QString RequestPath(const QString& token) {
    QString sender = Bus().baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return kPortalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
}

QString SessionOf(const QVariant& argument) {
    return argument.value<QDBusObjectPath>().path();
}

// The window the desktop's dialogs belong to; a native Wayland window has no name that can
// be given here without another protocol, and goes without.
QString ParentWindow(HWND window) {
    return RunsOnWayland() ? QString() : QStringLiteral("x11:%1").arg(window, 0, 16);
}

QString NewToken() {
    return QStringLiteral("pellorin_%1").arg(QRandomGenerator::global()->generate());
}

// From xdg-desktop-portal 1.20 on, a program outside a sandbox names itself in the first
// message its connection sends the portal (a property read counts: the portal settles who is
// calling on the first message and keeps it); older portals have no registry and take the id
// from elsewhere, so an error here is no failure.
void RegisterWithPortal() {
    QDBusMessage call = QDBusMessage::createMethodCall(
        kPortalService, kPortalPath, kRegistryInterface, QStringLiteral("Register"));
    call << QString::fromLatin1(kDesktopFileId) << QVariantMap();
    Bus().call(call, QDBus::Block, kAvailabilityMs);
}

bool PortalOffersShortcuts() {
    if (!Bus().isConnected()) return false;
    static const bool offered = [] {
        RegisterWithPortal();
        QDBusMessage get = QDBusMessage::createMethodCall(
            kPortalService, kPortalPath, QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"));
        get << kShortcutsInterface << QStringLiteral("version");
        return Bus().call(get, QDBus::Block, kAvailabilityMs).type() == QDBusMessage::ReplyMessage;
    }();
    return offered;
}

// XDG shortcut names of the keys the capture box takes.
QString KeyName(unsigned virtualKey) {
    const int key = int(virtualKey);
    if (key >= kVirtualKeyA && key < kVirtualKeyA + 26) return QString(QChar(key - 'A' + 'a'));
    if (key >= VK_F1 && key < VK_F1 + 12) return QStringLiteral("F%1").arg(key - VK_F1 + 1);
    if (key >= VK_NUMPAD0 && key < VK_NUMPAD0 + 10)
        return QStringLiteral("KP_%1").arg(key - VK_NUMPAD0);
    if (key == VK_NUMLOCK) return QStringLiteral("Num_Lock");
    return {};
}

} // namespace

// The session with the desktop's portal: registers the program, makes the session, binds the
// shortcut, and turns each activation into a hotkey message.
class PortalSession : public QObject {
    Q_OBJECT
  public:
    PortalSession() {
        qDBusRegisterMetaType<Shortcut>();
        qDBusRegisterMetaType<Shortcuts>();
        Bus().connect(kPortalService, kPortalPath, kShortcutsInterface, QStringLiteral("Activated"),
                      this, SLOT(activated(QDBusMessage)));
        Bus().connect(kPortalService, kPortalPath, kShortcutsInterface,
                      QStringLiteral("ShortcutsChanged"), this,
                      SLOT(shortcutsChanged(QDBusMessage)));
    }

    void bind(HWND window, int id, const QString& trigger) {
        window_ = window;
        id_ = id;
        trigger_ = trigger;
        if (!session_.isEmpty()) {
            bindShortcuts();
        } else if (!starting_) {
            starting_ = true;
            createSession();
        }
    }

  private slots:
    // Activated (o session_handle, s shortcut_id, t timestamp, a{sv} options): only this
    // session's shortcut counts.
    void activated(const QDBusMessage& signal) {
        const QVariantList arguments = signal.arguments();
        if (arguments.size() >= 2 && SessionOf(arguments[0]) == session_ && !session_.isEmpty() &&
            arguments[1].toString() == kShortcutId)
            PostHotkeyMessage(window_, id_);
    }
    // ShortcutsChanged (o session_handle, a(sa{sv}) shortcuts): the user set another trigger.
    void shortcutsChanged(const QDBusMessage& signal) {
        const QVariantList arguments = signal.arguments();
        if (arguments.size() >= 2 && SessionOf(arguments[0]) == session_ && !session_.isEmpty())
            describe(qdbus_cast<Shortcuts>(arguments[1]));
    }
    // Response (u response, a{sv} results) of the request at the signal's path.
    void response(const QDBusMessage& signal) {
        Bus().disconnect(kPortalService, signal.path(), kRequestInterface,
                         QStringLiteral("Response"), this, SLOT(response(QDBusMessage)));
        const QVariantList arguments = signal.arguments();
        const auto step = std::exchange(pending_, nullptr);
        if (step && arguments.size() >= 2)
            (this->*step)(arguments[0].toUInt(), qdbus_cast<QVariantMap>(arguments[1]));
    }

  private:
    Shortcuts wanted() const {
        QVariantMap details{{QStringLiteral("description"), kShortcutDescription}};
        if (!trigger_.isEmpty()) details.insert(QStringLiteral("preferred_trigger"), trigger_);
        return {{kShortcutId, details}};
    }

    // The shortcut goes in the session's options as well as in the binding: Plasma 5.27's
    // backend registers only what it finds here, Plasma 6's what it is bound.
    void createSession() {
        const QString token = NewToken();
        QDBusMessage call = QDBusMessage::createMethodCall(
            kPortalService, kPortalPath, kShortcutsInterface, QStringLiteral("CreateSession"));
        call << QVariantMap{{QStringLiteral("handle_token"), token},
                            {QStringLiteral("session_handle_token"), kSessionToken},
                            {QStringLiteral("shortcuts"), QVariant::fromValue(wanted())}};
        request(token, call, &PortalSession::sessionCreated);
    }

    void sessionCreated(uint code, const QVariantMap& results) {
        starting_ = false;
        if (code != kResponseSuccess) return; // refused: like a refused key grab, silent
        session_ = results.value(QStringLiteral("session_handle")).toString();
        if (!session_.isEmpty()) bindShortcuts();
    }

    void bindShortcuts() {
        const QString token = NewToken();
        QDBusMessage call = QDBusMessage::createMethodCall(
            kPortalService, kPortalPath, kShortcutsInterface, QStringLiteral("BindShortcuts"));
        call << QVariant::fromValue(QDBusObjectPath(session_)) << QVariant::fromValue(wanted())
             << ParentWindow(window_) << QVariantMap{{QStringLiteral("handle_token"), token}};
        request(token, call, &PortalSession::bound);
    }

    void bound(uint code, const QVariantMap& results) {
        if (code != kResponseSuccess) return;
        describe(qdbus_cast<Shortcuts>(results.value(QStringLiteral("shortcuts"))));
    }

    void describe(const Shortcuts& shortcuts) {
        for (const Shortcut& shortcut : shortcuts)
            if (shortcut.first == kShortcutId)
                PostTriggerDescription(
                    window_, id_,
                    shortcut.second.value(QStringLiteral("trigger_description")).toString());
    }

    using Step = void (PortalSession::*)(uint, const QVariantMap&);

    // Calls the portal and hands its Response to `next`. A call the portal rejects at once
    // ends the chain, as a refusal does.
    void request(const QString& token, const QDBusMessage& call, Step next) {
        const QString path = RequestPath(token);
        Bus().connect(kPortalService, path, kRequestInterface, QStringLiteral("Response"), this,
                      SLOT(response(QDBusMessage)));
        pending_ = next;
        auto* watcher = new QDBusPendingCallWatcher(Bus().asyncCall(call), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, next] {
            watcher->deleteLater();
            if (watcher->isError() && pending_ == next) {
                pending_ = nullptr;
                (this->*next)(~0u, {});
            }
        });
    }

    HWND window_ = 0;
    int id_ = 0;
    QString trigger_;
    QString session_;
    bool starting_ = false;
    Step pending_ = nullptr;
};

QString PortalTrigger(unsigned modifiers, unsigned virtualKey) {
    const QString key = KeyName(virtualKey);
    if (key.isEmpty()) return {};
    QString trigger;
    if (modifiers & MOD_CONTROL) trigger += QStringLiteral("CTRL+");
    if (modifiers & MOD_ALT) trigger += QStringLiteral("ALT+");
    if (modifiers & MOD_SHIFT) trigger += QStringLiteral("SHIFT+");
    return trigger + key;
}

PortalHotkeys::PortalHotkeys() = default;
PortalHotkeys::~PortalHotkeys() = default;

bool PortalHotkeys::Offered() {
    return PortalOffersShortcuts();
}

PortalHotkeys* PortalHotkeys::instance() {
    // Never deleted: its session lives as long as the process.
    static PortalHotkeys* portal = Offered() ? new PortalHotkeys : nullptr;
    return portal;
}

bool PortalHotkeys::RegisterHotKey(HWND window, int id, unsigned modifiers, unsigned virtualKey) {
    const QString trigger = PortalTrigger(modifiers, virtualKey);
    if (trigger.isEmpty()) return false;
    if (!session_) session_ = std::make_unique<PortalSession>();
    session_->bind(window, id, trigger);
    return true;
}

} // namespace platform

#include "PortalHotkeys.moc"
