#include "platform/system/ShowRequests.h"

#include "platform/system/ProgramName.h"
#include "platform/system/SingleInstance.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr auto kRequestLength = ssize_t(sizeof kShowRequest - 1);
constexpr auto kAnswerLength = ssize_t(sizeof kShowAnswer - 1);
// A connection that says nothing is dropped after this long, and only so many are heard at
// once (the rest wait their turn), so that a stuck client cannot keep the channel from the
// next request for long.
constexpr int kSilenceMs = 2000;
constexpr int kMaxConnections = 8;

bool FillAddress(const QString& path, sockaddr_un* address) {
    const QByteArray name = QFile::encodeName(path);
    std::memset(address, 0, sizeof *address);
    if (name.isEmpty() || std::size_t(name.size()) >= sizeof address->sun_path) return false;
    address->sun_family = AF_UNIX;
    std::memcpy(address->sun_path, name.constData(), std::size_t(name.size()));
    return true;
}

// The folder keeps other users out already; the kernel's word on the other end's user is
// checked as well, on both sides, so that nothing rests on the folder alone.
bool PeerIsThisUser(int fd) {
    ucred peer{};
    socklen_t length = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 &&
           length == sizeof peer && peer.uid == ::geteuid();
}

// Whether one packet that waits on the socket is exactly `expected`; a longer one is not
// mistaken for it (MSG_TRUNC gives a packet's whole length).
bool ReceiveExactly(int fd, const char* expected, ssize_t length) {
    char packet[64];
    const ssize_t received = ::recv(fd, packet, sizeof packet, MSG_DONTWAIT | MSG_TRUNC);
    return received == length && std::memcmp(packet, expected, std::size_t(length)) == 0;
}

class Listener;

// One accepted connection: answered once when it asks what the show command asks, closed
// in any case.
class Connection : public QObject {
  public:
    Connection(int fd, Listener& listener);
    ~Connection() override;

  private:
    void readRequest();

    int fd_;
    Listener& listener_;
    QSocketNotifier notifier_;
};

class Listener : public QObject {
  public:
    Listener(int fd, const QString& path, std::function<void()> onShow)
        : QObject(QCoreApplication::instance()), fd_(fd), path_(QFile::encodeName(path)),
          onShow_(std::move(onShow)), notifier_(fd, QSocketNotifier::Read, this) {
        connect(&notifier_, &QSocketNotifier::activated, this, [this] { acceptWaiting(); });
    }
    ~Listener() override {
        // The connections (its other children) tell this object when they end: they go while
        // it is whole.
        const QObjectList owned = children();
        for (QObject* child : owned)
            if (child != &notifier_) delete child;
        notifier_.setEnabled(false);
        ::close(fd_);
        ::unlink(path_.constData());
    }

    void show() { onShow_(); }
    void connectionOpened() { ++connections_; }
    void connectionEnded() {
        --connections_;
        notifier_.setEnabled(true);
    }

  private:
    void acceptWaiting() {
        while (connections_ < kMaxConnections) {
            const int fd = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) return;
            if (PeerIsThisUser(fd))
                new Connection(fd, *this);
            else
                ::close(fd);
        }
        // Full: what waits stays in the socket's queue until a connection ends.
        notifier_.setEnabled(false);
    }

    int fd_;
    QByteArray path_;
    std::function<void()> onShow_;
    QSocketNotifier notifier_;
    int connections_ = 0;
};

Connection::Connection(int fd, Listener& listener)
    : QObject(&listener), fd_(fd), listener_(listener), notifier_(fd, QSocketNotifier::Read, this) {
    listener_.connectionOpened();
    connect(&notifier_, &QSocketNotifier::activated, this, [this] { readRequest(); });
    QTimer::singleShot(kSilenceMs, this, [this] { deleteLater(); });
}

Connection::~Connection() {
    notifier_.setEnabled(false);
    ::close(fd_);
    listener_.connectionEnded();
}

void Connection::readRequest() {
    notifier_.setEnabled(false);
    if (ReceiveExactly(fd_, kShowRequest, kRequestLength)) {
        listener_.show();
        ::send(fd_, kShowAnswer, std::size_t(kAnswerLength), MSG_DONTWAIT | MSG_NOSIGNAL);
    }
    deleteLater();
}

QPointer<Listener> listener;

} // namespace

QString ShowChannelPath() {
    const QString folder = InstanceFolder();
    return folder.isEmpty() ? QString()
                            : folder + QLatin1Char('/') + kProgramName + QStringLiteral(".socket");
}

bool ListenForShowRequests(std::function<void()> onShow) {
    StopListeningForShowRequests();
    sockaddr_un address;
    if (!FillAddress(ShowChannelPath(), &address)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // The caller holds the instance lock: a socket found there was left by a copy that ended
    // without removing it.
    ::unlink(address.sun_path);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, kMaxConnections) != 0) {
        ::close(fd);
        return false;
    }
    listener = new Listener(fd, QFile::decodeName(address.sun_path), std::move(onShow));
    return true;
}

void StopListeningForShowRequests() {
    delete listener.data();
}

ShowRequestResult SendShowRequest(int ms) {
    sockaddr_un address;
    if (!FillAddress(ShowChannelPath(), &address)) return ShowRequestResult::NoCopyRunning;
    // Not blocking: a copy that stopped taking connections must not hold the command up.
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return ShowRequestResult::NoAnswer;
    ShowRequestResult result = ShowRequestResult::NoCopyRunning;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (errno == EAGAIN) result = ShowRequestResult::NoAnswer;
    } else if (PeerIsThisUser(fd)) {
        result = ShowRequestResult::NoAnswer;
        pollfd answer{fd, POLLIN, 0};
        if (::send(fd, kShowRequest, std::size_t(kRequestLength), MSG_NOSIGNAL) == kRequestLength &&
            ::poll(&answer, 1, ms) == 1 && ReceiveExactly(fd, kShowAnswer, kAnswerLength))
            result = ShowRequestResult::Shown;
    }
    ::close(fd);
    return result;
}

} // namespace platform
