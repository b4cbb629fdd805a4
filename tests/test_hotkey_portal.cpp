// The boss key through the desktop's global-shortcuts portal, against a portal of the test's
// own on a private D-Bus session bus: the program names itself first (the registry of
// xdg-desktop-portal 1.20; an older portal without it is no failure), a capture makes the session
// under a fixed token with the shortcut in its options, binds the same shortcut with the captured
// combination as its preferred trigger, and shows what the desktop reports in the capture box
// and the status bar. Only the session's own shortcut, activated, becomes a hotkey message,
// which restores the window like the X11 key's; a refused binding is not reported, as a
// refused key grab is not. The real portal and KWin are the Wayland desktop test's part.
#include "bosskey/HotkeyWatch.h"
#include "form/Cells.h"
#include "platform/desktop/Hotkeys.h"
#include "platform/desktop/PortalHotkeys.h"
#include "platform/desktop/StatusBar.h"
#include "platform/desktop/WindowHandles.h"
#include "platform/system/ProgramName.h"
#include "platform/system/ScopedInstall.h"
#include "support/FormFixture.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QLineEdit>
#include <QMutex>
#include <QThread>
#include <QtTest>

namespace {

using Shortcut = std::pair<QString, QVariantMap>;
using Shortcuts = QList<Shortcut>;

const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kShortcuts = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kDesktopSays = QStringLiteral("Meta+Ctrl+B (as the desktop set it)");

// What the desktop portal answers.
enum class Desktop { Binds, Refuses, BindsNothing, NoRegistry };

// The portal: one object that answers every call on its own bus connection, on a thread of
// its own, since the program's side makes one blocking call (whether the portal is there).
class FakePortal : public QDBusVirtualObject {
  public:
    FakePortal(const QString& bus, Desktop desktop) : desktop_(desktop) {
        connection_ = QDBusConnection::connectToBus(bus, QStringLiteral("fake-portal"));
    }
    ~FakePortal() override { QDBusConnection::disconnectFromBus(QStringLiteral("fake-portal")); }
    bool publish() {
        return connection_.registerVirtualObject(kPath, this, QDBusConnection::SubPath) &&
               connection_.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& call, const QDBusConnection& connection) override {
        {
            QMutexLocker lock(&mutex_);
            calls_.append(call);
        }
        const QString member = call.member();
        if (member == QLatin1String("Get")) {
            connection.send(call.createReply(QVariant::fromValue(QDBusVariant(1u))));
        } else if (member == QLatin1String("Register")) {
            connection.send(desktop_ == Desktop::NoRegistry
                                ? call.createErrorReply(QDBusError::UnknownMethod, member)
                                : call.createReply());
        } else if (member == QLatin1String("CreateSession")) {
            const QVariantMap options = qdbus_cast<QVariantMap>(call.arguments().value(0));
            session_ = SenderPath(call, QStringLiteral("session"),
                                  options.value(QStringLiteral("session_handle_token")).toString());
            answer(call, connection, options, {{QStringLiteral("session_handle"), session_}}, 0);
        } else if (member == QLatin1String("BindShortcuts")) {
            const QVariantMap options = qdbus_cast<QVariantMap>(call.arguments().value(3));
            Shortcuts bound = qdbus_cast<Shortcuts>(call.arguments().value(1));
            for (Shortcut& shortcut : bound)
                shortcut.second.insert(QStringLiteral("trigger_description"),
                                       desktop_ == Desktop::BindsNothing ? QString()
                                                                         : kDesktopSays);
            answer(call, connection, options,
                   {{QStringLiteral("shortcuts"), QVariant::fromValue(bound)}},
                   desktop_ == Desktop::Refuses ? 2 : 0);
        } else {
            return false;
        }
        return true;
    }

    // Activated (o session_handle, s shortcut_id, t timestamp, a{sv} options).
    void activate(const QString& session, const QString& shortcut) {
        QDBusMessage signal =
            QDBusMessage::createSignal(kPath, kShortcuts, QStringLiteral("Activated"));
        signal << QVariant::fromValue(QDBusObjectPath(session)) << shortcut << qulonglong(0)
               << QVariantMap();
        connection_.send(signal);
    }

    QList<QDBusMessage> calls() const {
        QMutexLocker lock(&mutex_);
        return calls_;
    }
    QList<QDBusMessage> callsOf(const QString& member) const {
        QList<QDBusMessage> found;
        for (const QDBusMessage& call : calls())
            if (call.member() == member) found.append(call);
        return found;
    }
    QString session() const {
        QMutexLocker lock(&mutex_);
        return session_;
    }

  private:
    static QString SenderPath(const QDBusMessage& call, const QString& kind, const QString& token) {
        QString sender = call.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        return kPath + QLatin1Char('/') + kind + QLatin1Char('/') + sender + QLatin1Char('/') +
               token;
    }
    // Replies with the request's path, then sends the request's Response there.
    void answer(const QDBusMessage& call, const QDBusConnection& connection,
                const QVariantMap& options, const QVariantMap& results, uint code) {
        const QString request =
            SenderPath(call, QStringLiteral("request"),
                       options.value(QStringLiteral("handle_token")).toString());
        connection.send(call.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        QDBusMessage response = QDBusMessage::createSignal(
            request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        response << code << results;
        connection.send(response);
    }

    Desktop desktop_;
    QDBusConnection connection_{QString()};
    mutable QMutex mutex_;
    QList<QDBusMessage> calls_;
    QString session_;
};

// Runs the portal on its own thread for as long as it exists.
class PortalThread {
  public:
    explicit PortalThread(Desktop desktop) {
        anchor_.moveToThread(&thread_);
        thread_.start();
        QMetaObject::invokeMethod(
            &anchor_,
            [this, desktop] {
                portal_ = std::make_unique<FakePortal>(
                    qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), desktop);
                published_ = portal_->publish();
            },
            Qt::BlockingQueuedConnection);
    }
    ~PortalThread() {
        QMetaObject::invokeMethod(
            &anchor_, [this] { portal_.reset(); }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }
    bool published() const { return published_; }
    FakePortal& portal() { return *portal_; }
    void activate(const QString& session, const QString& shortcut) {
        QMetaObject::invokeMethod(
            &anchor_, [this, session, shortcut] { portal_->activate(session, shortcut); },
            Qt::BlockingQueuedConnection);
    }

  private:
    QThread thread_;
    QObject anchor_;
    std::unique_ptr<FakePortal> portal_;
    bool published_ = false;
};

Shortcuts ShortcutsOf(const QVariant& argument) {
    return qdbus_cast<Shortcuts>(argument);
}

} // namespace

Q_DECLARE_METATYPE(Desktop)

class HotkeyPortal : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        qDBusRegisterMetaType<Shortcut>();
        qDBusRegisterMetaType<Shortcuts>();
    }

    // Runs first: the program names itself once per process, in the first message its portal
    // connection sends, and a portal older than the registry (an error back) is still used.
    void namesItselfBeforeAnyOtherCall() {
        PortalThread portalThread(Desktop::NoRegistry);
        QVERIFY(portalThread.published());
        QVERIFY(platform::PortalHotkeys::Offered());
        QStringList order;
        for (const QDBusMessage& call : portalThread.portal().calls())
            order << call.member();
        QCOMPARE(order, (QStringList{"Register", "Get"}));
        const QDBusMessage registered =
            portalThread.portal().callsOf(QStringLiteral("Register")).constFirst();
        QCOMPARE(registered.arguments().value(0).toString(),
                 QString::fromLatin1(platform::kDesktopFileId));
    }

    void preferredTrigger_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("held");
        QTest::addColumn<QString>("trigger");
        const int ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier, alt = Qt::AltModifier;
        QTest::newRow("Ctrl+Alt+B")
            << int(Qt::Key_B) << (ctrl | alt) << QStringLiteral("CTRL+ALT+b");
        QTest::newRow("Shift+F9") << int(Qt::Key_F9) << shift << QStringLiteral("SHIFT+F9");
        QTest::newRow("Ctrl+Shift+Alt+Z")
            << int(Qt::Key_Z) << (ctrl | shift | alt) << QStringLiteral("CTRL+ALT+SHIFT+z");
        QTest::newRow("plain A") << int(Qt::Key_A) << 0 << QStringLiteral("a");
        QTest::newRow("keypad 7") << int(Qt::Key_7) << int(Qt::KeypadModifier)
                                  << QStringLiteral("KP_7");
        QTest::newRow("Num Lock") << int(Qt::Key_NumLock) << 0 << QStringLiteral("Num_Lock");
    }
    void preferredTrigger() {
        QFETCH(int, key);
        QFETCH(int, held);
        QFETCH(QString, trigger);
        PortalThread desktop(Desktop::Binds);
        QVERIFY(desktop.published());
        testenv::FormFixture fx;
        Form主页& f = fx.form();
        QVERIFY(platform::PortalHotkeys::Offered());
        platform::PortalHotkeys hotkeys;
        platform::ScopedInstall<platform::IHotkeys> portal(hotkeys);

        QTest::keyClick(f.Text4, Qt::Key(key), Qt::KeyboardModifiers(held));
        QTRY_COMPARE(desktop.portal().callsOf(QStringLiteral("BindShortcuts")).size(), 1);
        const Shortcuts bound = ShortcutsOf(desktop.portal()
                                                .callsOf(QStringLiteral("BindShortcuts"))
                                                .constFirst()
                                                .arguments()
                                                .value(1));
        QCOMPARE(bound.size(), 1);
        QCOMPARE(bound.constFirst().second.value(QStringLiteral("preferred_trigger")).toString(),
                 trigger);
    }

    void captureBindsThroughThePortal_data() {
        QTest::addColumn<Desktop>("desktop");
        QTest::newRow("binds") << Desktop::Binds;
        QTest::newRow("binds no trigger") << Desktop::BindsNothing;
        QTest::newRow("refuses") << Desktop::Refuses;
    }
    void captureBindsThroughThePortal() {
        QFETCH(Desktop, desktop);
        PortalThread portalThread(desktop);
        QVERIFY(portalThread.published());
        FakePortal& fake = portalThread.portal();
        testenv::FormFixture fx;
        Form主页& f = fx.form();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QVERIFY(platform::PortalHotkeys::Offered());
        platform::PortalHotkeys hotkeys;
        platform::ScopedInstall<platform::IHotkeys> portal(hotkeys);
        QSignalSpy messages(&platform::HotkeyMessages(), &platform::HotkeyMessageQueue::hotkey);

        // Two captures: the second binds the same shortcut again, in the same session.
        QTest::keyClick(f.Text4, Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
        QTRY_COMPARE(fake.callsOf(QStringLiteral("BindShortcuts")).size(), 1);
        QTest::keyClick(f.Text4, Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);
        QTRY_COMPARE(fake.callsOf(QStringLiteral("BindShortcuts")).size(), 2);

        QStringList order;
        for (const QDBusMessage& call : fake.calls())
            order << call.member();
        QCOMPARE(order, (QStringList{"CreateSession", "BindShortcuts", "BindShortcuts"}));

        // The shortcut goes both in the session's options and in each binding, under one id.
        const QVariantMap options = qdbus_cast<QVariantMap>(
            fake.callsOf(QStringLiteral("CreateSession")).constFirst().arguments().value(0));
        QVERIFY(!options.value(QStringLiteral("session_handle_token")).toString().isEmpty());
        const Shortcuts offered = ShortcutsOf(options.value(QStringLiteral("shortcuts")));
        QCOMPARE(offered.size(), 1);
        QCOMPARE(offered.constFirst().second.value(QStringLiteral("preferred_trigger")).toString(),
                 QStringLiteral("CTRL+ALT+a"));
        QVERIFY(
            !offered.constFirst().second.value(QStringLiteral("description")).toString().isEmpty());
        QString id = offered.constFirst().first;
        for (const QDBusMessage& bind : fake.callsOf(QStringLiteral("BindShortcuts"))) {
            QCOMPARE(bind.arguments().value(0).value<QDBusObjectPath>().path(), fake.session());
            const Shortcuts bound = ShortcutsOf(bind.arguments().value(1));
            QCOMPARE(bound.size(), 1);
            QCOMPARE(bound.constFirst().first, id);
        }
        QCOMPARE(ShortcutsOf(
                     fake.callsOf(QStringLiteral("BindShortcuts")).constLast().arguments().value(1))
                     .constFirst()
                     .second.value(QStringLiteral("preferred_trigger"))
                     .toString(),
                 QStringLiteral("CTRL+ALT+b"));

        // What the box and the status bar say.
        if (desktop == Desktop::Refuses) {
            QVERIFY(HeardPortal(f));
            QCOMPARE(f.Text4->text(), QStringLiteral("Ctrl + Alt + B"));
        } else {
            const QString said =
                desktop == Desktop::BindsNothing ? QStringLiteral("未设置热键") : kDesktopSays;
            QTRY_COMPARE(f.Text4->text(), said);
            QVERIFY(f.stateBar->panelText(kStatePanel).contains(said));
        }

        // Only the session's own shortcut counts; each activation is one hotkey message to the
        // window, which the watch turns into the restore action.
        f.hide();
        portalThread.activate(fake.session() + QStringLiteral("x"), id);
        portalThread.activate(fake.session(), id + QStringLiteral("x"));
        portalThread.activate(fake.session(), id);
        QTRY_COMPARE(messages.size(), 1);
        QCOMPARE(messages.constFirst().value(0).value<platform::HWND>(),
                 platform::WindowHandle(&f));
        QCOMPARE(messages.constFirst().value(1).toInt(), kHotkeyId);
        QTRY_VERIFY(f.isVisible());
    }

  private:
    // Every event that was pending has been handled (the portal's answers included, which
    // arrive on this thread before a reply the portal sends after them).
    static bool HeardPortal(Form主页&) {
        QDBusMessage get = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.portal.Desktop"), kPath,
            QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
        get << kShortcuts << QStringLiteral("version");
        const bool answered =
            QDBusConnection::sessionBus().call(get).type() == QDBusMessage::ReplyMessage;
        QCoreApplication::processEvents();
        return answered;
    }
};

// A session bus of the test's own, started before the application object connects to one.
// It starts no services: Qt 6.8 asks the portal something at start, and the bus would start
// the installed portal, which would then own the name the test's portal needs.
int main(int argc, char** argv) {
    QTemporaryFile config;
    if (!config.open()) return 1;
    config.write(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)");
    config.close();
    QProcess bus;
    bus.start(QStringLiteral("dbus-daemon"),
              {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
               QStringLiteral("--print-address")});
    if (!bus.waitForStarted() || !bus.waitForReadyRead(10000)) {
        std::fprintf(stderr, "dbus-daemon did not start\n");
        return 1;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.readLine().trimmed());
    int result = 1;
    {
        QApplication app(argc, argv);
        HotkeyPortal test;
        result = QTest::qExec(&test, argc, argv);
    }
    bus.kill();
    bus.waitForFinished();
    return result;
}

#include "test_hotkey_portal.moc"
