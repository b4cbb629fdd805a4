// The show command's channel, in one process: the copy that listens answers exactly the show
// request of a process of its own user, once per request, and drops anything else unanswered;
// a silent client holds no one up for long; with nobody listening, or a socket left by a copy
// that ended, the command hears that no copy runs. The channel lives beside the instance lock,
// here in a private folder of the test's that stands for the runtime folder.
#include "platform/system/ShowRequests.h"

#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <future>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::ShowRequestResult;

namespace {

constexpr int kWait = 10000;
constexpr uid_t kNobody = 65534;

const QByteArray kRequest(platform::kShowRequest);
const QByteArray kAnswer(platform::kShowAnswer);

// Not blocking: a channel that stopped taking connections fails the test instead of hanging it.
int ConnectTo(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

// A client that speaks raw packets on the channel, as any program of the user's could.
class RawClient {
  public:
    explicit RawClient(const QString& path) : fd_(ConnectTo(path)) {}
    ~RawClient() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool connected() const { return fd_ >= 0; }
    bool send(const QByteArray& packet) const {
        return ::send(fd_, packet.constData(), std::size_t(packet.size()), MSG_NOSIGNAL) ==
               packet.size();
    }
    // Runs the event loop until the channel has closed this connection; `answer` collects
    // what it sent before. False when it is still open after `ms`.
    bool waitUntilClosed(QByteArray* answer, int ms = kWait) const {
        return QTest::qWaitFor(
            [&] {
                char packet[256];
                for (;;) {
                    const ssize_t length = ::recv(fd_, packet, sizeof packet, MSG_DONTWAIT);
                    if (length == 0) return true;
                    if (length < 0) return false;
                    answer->append(packet, int(length));
                }
            },
            ms);
    }

  private:
    int fd_;
};

// SendShowRequest waits for its answer: it runs on a thread of its own while this thread runs
// the event loop that answers.
ShowRequestResult SendWhileListening(int ms = kWait) {
    auto sent = std::async(std::launch::async, [ms] { return platform::SendShowRequest(ms); });
    const bool ended = QTest::qWaitFor(
        [&] { return sent.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        ms + kWait);
    return ended ? sent.get() : ShowRequestResult::NoAnswer;
}

} // namespace

class ShowRequests : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        runtime_ = std::make_unique<QTemporaryDir>();
        QVERIFY(runtime_->isValid()); // made with mode 0700: a private runtime folder
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_->path()));
        shows_ = 0;
    }
    void cleanup() {
        platform::StopListeningForShowRequests();
        runtime_.reset();
    }

    void channelIsTheUsersAlone() {
        QVERIFY(listen());
        const QString path = platform::ShowChannelPath();
        QCOMPARE(QFileInfo(path).absolutePath(), runtime_->path());
        struct stat info {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
        QVERIFY(S_ISSOCK(info.st_mode));
        QCOMPARE(info.st_uid, ::geteuid());
        QCOMPARE(info.st_mode & ACCESSPERMS, mode_t(S_IRUSR | S_IWUSR));
    }

    void eachRequestShowsOnce() {
        QVERIFY(listen());
        for (int round = 1; round <= 3; ++round) {
            QCOMPARE(SendWhileListening(), ShowRequestResult::Shown);
            QCOMPARE(shows_, round);
        }
    }

    void onlyTheExactRequestIsAnswered_data() {
        QTest::addColumn<QByteArray>("packet");
        QTest::addColumn<bool>("answered");
        QTest::newRow("the request") << kRequest << true;
        QTest::newRow("one byte more") << kRequest + '\n' << false;
        QTest::newRow("one byte less") << kRequest.chopped(1) << false;
        QTest::newRow("twice in one packet") << kRequest + kRequest << false;
        QTest::newRow("the answer") << kAnswer << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("long") << QByteArray(4096, 'x') << false;
    }
    void onlyTheExactRequestIsAnswered() {
        QFETCH(QByteArray, packet);
        QFETCH(bool, answered);
        QVERIFY(listen());
        RawClient client(platform::ShowChannelPath());
        QVERIFY(client.connected());
        QVERIFY(client.send(packet));
        QByteArray answer;
        QVERIFY(client.waitUntilClosed(&answer));
        QCOMPARE(answer, answered ? kAnswer : QByteArray());
        QCOMPARE(shows_, answered ? 1 : 0);
        // The channel goes on answering.
        QCOMPARE(SendWhileListening(), ShowRequestResult::Shown);
    }

    // Clients that connect and say nothing, more than are heard at once (the rest wait in the
    // socket's queue): a request behind them is still answered, once they have been dropped.
    void silentClientsHoldNoOneUp() {
        QVERIFY(listen());
        std::vector<std::unique_ptr<RawClient>> silent;
        for (int i = 0; i < 10; ++i) {
            silent.push_back(std::make_unique<RawClient>(platform::ShowChannelPath()));
            QVERIFY(silent.back()->connected());
            QCoreApplication::processEvents(); // the channel takes what it can
        }
        QCOMPARE(SendWhileListening(), ShowRequestResult::Shown);
        QCOMPARE(shows_, 1);
        QByteArray answer;
        for (const auto& client : silent)
            QVERIFY(client->waitUntilClosed(&answer));
        QCOMPARE(answer, QByteArray());
    }

    void noCopyListening_data() {
        QTest::addColumn<bool>("leftSocket");
        QTest::newRow("no socket") << false;
        QTest::newRow("a socket left by a copy that ended") << true;
    }
    void noCopyListening() {
        QFETCH(bool, leftSocket);
        if (leftSocket) {
            // A copy killed while it listened leaves its socket file, bound by nobody.
            const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const QByteArray name = QFile::encodeName(platform::ShowChannelPath());
            std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
            QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            QCOMPARE(::listen(fd, 1), 0);
            ::close(fd);
            QVERIFY(QFileInfo::exists(platform::ShowChannelPath()));
        }
        QCOMPARE(platform::SendShowRequest(kWait), ShowRequestResult::NoCopyRunning);
        // The next copy takes the channel over.
        QVERIFY(listen());
        QCOMPARE(SendWhileListening(), ShowRequestResult::Shown);
    }

    // A process of another user that reaches the socket (here the folder and socket are opened
    // to everyone on purpose) is not heard: the kernel names its user.
    void anotherUsersRequestIsIgnored() {
        if (::geteuid() != 0) QSKIP("needs root, to send from a process of another user");
        QVERIFY(listen());
        const QString path = platform::ShowChannelPath();
        QCOMPARE(::chmod(QFile::encodeName(runtime_->path()).constData(), 0777), 0);
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0777), 0);
        int pipe[2];
        QCOMPARE(::pipe(pipe), 0);
        const pid_t other = ::fork();
        if (other == 0) {
            ::close(pipe[0]);
            char heard = 'n';
            if (::setgid(kNobody) == 0 && ::setuid(kNobody) == 0) {
                const int fd = ConnectTo(path);
                char answer[64];
                pollfd reply{fd, POLLIN, 0};
                // 'y': answered; 'c': closed unanswered; 't': neither within the time. The
                // program may close the connection as soon as it sees whose it is, before the
                // request goes out: that is closed unanswered as well.
                if (fd >= 0) {
                    const ssize_t sent = ::send(fd, kRequest.constData(),
                                                std::size_t(kRequest.size()), MSG_NOSIGNAL);
                    if (sent == kRequest.size())
                        heard = ::poll(&reply, 1, kWait) != 1              ? 't'
                                : ::recv(fd, answer, sizeof answer, 0) > 0 ? 'y'
                                                                           : 'c';
                    else if (sent < 0 && (errno == EPIPE || errno == ECONNRESET))
                        heard = 'c';
                }
            }
            if (::write(pipe[1], &heard, 1) != 1) ::_exit(1);
            ::_exit(0);
        }
        ::close(pipe[1]);
        char heard = 0;
        QVERIFY(QTest::qWaitFor(
            [&] {
                pollfd ready{pipe[0], POLLIN, 0};
                return ::poll(&ready, 1, 0) == 1;
            },
            kWait));
        QCOMPARE(::read(pipe[0], &heard, 1), ssize_t(1));
        ::close(pipe[0]);
        ::waitpid(other, nullptr, 0);
        QCOMPARE(heard, 'c'); // connected, sent, closed without an answer
        QCOMPARE(shows_, 0);
    }

  private:
    bool listen() {
        return platform::ListenForShowRequests([this] { ++shows_; });
    }

    std::unique_ptr<QTemporaryDir> runtime_;
    int shows_ = 0;
};

QTEST_GUILESS_MAIN(ShowRequests)
#include "test_show_requests.moc"
