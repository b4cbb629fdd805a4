// Forums that misbehave, among the pages that open all loads: one never answers (the start
// page), one answers a byte at a time, one resets the connection, one redirects in a loop,
// one serves 50 MB. The window stays responsive throughout (the largest gap between ticks of
// a 10 ms timer on the user-interface thread is measured and reported), the good pages
// load, and "停止" stops the hanging start page. The servers run on a thread of their own,
// so that their work never counts against the window.
#include "form/Cells.h"
#include "pages/OpeningPages.h"
#include "platform/desktop/StatusBar.h"
#include "support/EngineTest.h"
#include "support/LocalHttpServer.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <functional>

using testenv::LocalHttpServer;
using testenv::TitleOf;

namespace {
constexpr int kLoadMs = 180000; // an upper bound: a loaded machine took nearly two minutes
constexpr int kTickMs = 10;     // the probe of the user-interface thread
constexpr qint64 kNotableGapMs = 50;
constexpr int kBigPageBytes = 50 * 1024 * 1024;
constexpr int kRedirectLimit = 25; // the engine gives up after 20 redirects
constexpr int kGoodForums = 5;
constexpr int kFirstGoodForum = 5;
constexpr qint64 kWorstGapBoundMs = 2000;

// Forum slots of the misbehaving pages.
constexpr int kTrickleForum = 0;
constexpr int kResetForum = 1;
constexpr int kLoopForum = 2;
constexpr int kBigForum = 3;
constexpr int kLoopBackForum = 4; // a second way into the loop, from another site

// Runs the test's servers on a thread of their own; every call into them goes there and
// waits for its answer.
class ServerThread {
  public:
    ServerThread() {
        context_.moveToThread(&thread_);
        thread_.start();
    }
    ~ServerThread() {
        thread_.quit();
        thread_.wait();
    }
    void run(const std::function<void()>& work) {
        QMetaObject::invokeMethod(&context_, work, Qt::BlockingQueuedConnection);
    }

  private:
    QThread thread_;
    QObject context_;
};

// The largest time between two ticks of a timer on this thread: how long the user
// interface was kept from running. Gaps over kNotableGapMs are listed with their moment.
class UiThreadProbe {
  public:
    UiThreadProbe() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { note(sinceLast_.restart()); });
        sinceLast_.start();
        clock_.start();
        timer_.start(kTickMs);
    }
    // The worst gap since the last call, up to now.
    qint64 takeWorstMs() {
        note(sinceLast_.restart());
        return std::exchange(worst_, 0);
    }
    QStringList notableGaps() const { return notable_; }

  private:
    void note(qint64 gap) {
        worst_ = std::max(worst_, gap);
        if (gap > kNotableGapMs)
            notable_ << QStringLiteral("%1 ms at %2 s")
                            .arg(gap)
                            .arg(clock_.elapsed() / 1000.0, 0, 'f', 1);
    }
    QTimer timer_;
    QElapsedTimer sinceLast_;
    QElapsedTimer clock_;
    qint64 worst_ = 0;
    QStringList notable_;
};

QByteArray BigPage() {
    QByteArray page = "<!DOCTYPE html><html><head><title>Big page</title></head><body><pre>";
    const QByteArray line = QByteArray(79, 'x') + '\n';
    page.reserve(kBigPageBytes + 64);
    while (page.size() < kBigPageBytes)
        page += line;
    return page + "</pre></body></html>";
}
} // namespace

class MisbehavingForums : public QObject {
    Q_OBJECT
  private slots:
    void windowStaysResponsiveAndGoodPagesLoad() {
        ServerThread servers;
        LocalHttpServer* bad = nullptr;   // 127.0.0.1: the misbehaving pages and the home
        LocalHttpServer* other = nullptr; // 127.0.0.2: a second site for the loop
        LocalHttpServer* good = nullptr;  // 127.0.0.3: well-behaved forums
        QStringList forums;
        QString home;
        servers.run([&] {
            bad = new LocalHttpServer(QHostAddress(QStringLiteral("127.0.0.1")));
            other = new LocalHttpServer(QHostAddress(QStringLiteral("127.0.0.2")));
            good = new LocalHttpServer(QHostAddress(QStringLiteral("127.0.0.3")));

            LocalHttpServer::Response hang;
            hang.misbehaviour = LocalHttpServer::Misbehaviour::NeverAnswer;
            // Silent for longer than the test may take (its time limit is 10 minutes): the
            // start page must still be waiting when "停止" is pressed, however slowly the
            // pages before it load.
            hang.hangLimitMs = 600000;
            bad->serve(QStringLiteral("/hang"), hang);
            home = bad->url(QStringLiteral("/hang"));

            LocalHttpServer::Response trickle;
            trickle.body = "<!DOCTYPE html><html><head><title>Slow page</title></head><body>" +
                           QByteArray(300, '.') + "</body></html>";
            trickle.misbehaviour = LocalHttpServer::Misbehaviour::TrickleBytes;
            trickle.trickleMs = 10;
            bad->serve(QStringLiteral("/trickle"), trickle);

            LocalHttpServer::Response reset;
            reset.misbehaviour = LocalHttpServer::Misbehaviour::ResetConnection;
            bad->serve(QStringLiteral("/reset"), reset);

            bad->serveRedirect(QStringLiteral("/loop"), other->url(QStringLiteral("/loop")));
            other->serveRedirect(QStringLiteral("/loop"), bad->url(QStringLiteral("/loop")));

            LocalHttpServer::Response big;
            big.body = BigPage();
            bad->serve(QStringLiteral("/big"), big);

            forums = QStringList(kFirstGoodForum + kGoodForums, QString());
            forums[kTrickleForum] = bad->url(QStringLiteral("/trickle"));
            forums[kResetForum] = bad->url(QStringLiteral("/reset"));
            forums[kLoopForum] = bad->url(QStringLiteral("/loop"));
            forums[kBigForum] = bad->url(QStringLiteral("/big"));
            forums[kLoopBackForum] = other->url(QStringLiteral("/loop"));
            for (int i = kFirstGoodForum; i < kFirstGoodForum + kGoodForums; ++i) {
                const QString path = QStringLiteral("/forum%1").arg(i);
                good->servePage(path, QStringLiteral("Forum %1").arg(i));
                forums[i] = good->url(path);
            }
        });
        const auto count = [&](LocalHttpServer* server,
                               int (LocalHttpServer::*what)(const QString&) const,
                               const QString& path) {
            int n = 0;
            servers.run([&] { n = (server->*what)(path); });
            return n;
        };

        {
            testenv::EngineForm engine(home, forums);
            Form主页& f = engine.form();
            // Start-up sent the start page to the silent server.
            QTRY_COMPARE_WITH_TIMEOUT(count(bad, &LocalHttpServer::hits, QStringLiteral("/hang")),
                                      1, kLoadMs);

            QElapsedTimer clock;
            clock.start();
            UiThreadProbe probe;
            clock.start();
            保存模块::OpenAllPages(f);
            const qint64 openAllMs = clock.elapsed();

            // The good pages load, and so do the slow one and the big one, in time.
            for (int i = kFirstGoodForum; i < kFirstGoodForum + kGoodForums; ++i)
                QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.WebBrowser新加[i]),
                                          QStringLiteral("Forum %1").arg(i), kLoadMs);
            const qint64 goodPagesMs = clock.elapsed();
            QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.WebBrowser新加[kTrickleForum]),
                                      QStringLiteral("Slow page"), kLoadMs);
            QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.WebBrowser新加[kBigForum]),
                                      QStringLiteral("Big page"), kLoadMs);
            // The broken ones end in the engine's error page, not in a page that keeps loading.
            for (int i : {kTrickleForum, kResetForum, kLoopForum, kBigForum, kLoopBackForum})
                QTRY_VERIFY2_WITH_TIMEOUT(!f.WebBrowser新加[i]->Busy(),
                                          qPrintable(QString::number(i)), kLoadMs);
            QVERIFY(count(bad, &LocalHttpServer::hits, QStringLiteral("/reset")) >= 1);
            const int loopHits = count(bad, &LocalHttpServer::hits, QStringLiteral("/loop")) +
                                 count(other, &LocalHttpServer::hits, QStringLiteral("/loop"));
            QVERIFY2(loopHits >= 2 && loopHits <= 2 * kRedirectLimit,
                     qPrintable(QString::number(loopHits)));

            // The start page still waits for the silent server (its request from start-up
            // was given up when open all loaded it again); "停止" ends that.
            QVERIFY(f.browser->Busy());
            const int hangRequests = count(bad, &LocalHttpServer::hits, QStringLiteral("/hang"));
            QCOMPARE(count(bad, &LocalHttpServer::abandoned, QStringLiteral("/hang")),
                     hangRequests - 1);
            f.Com控制按扭[kStopButton]->click();
            QTRY_VERIFY_WITH_TIMEOUT(!f.browser->Busy(), kLoadMs);
            QTRY_COMPARE_WITH_TIMEOUT(
                count(bad, &LocalHttpServer::abandoned, QStringLiteral("/hang")), hangRequests,
                kLoadMs);
            QTRY_COMPARE_WITH_TIMEOUT(f.stateBar->panelText(kStatePanel),
                                      QStringLiteral("下载完成"), kLoadMs);
            QVERIFY(f.progressBar->isHidden());
            const qint64 worstAfterOpenAll = probe.takeWorstMs();

            const qint64 loadingSeconds = clock.elapsed() / 1000;

            // Open all again, now that every page has its view: what the call itself costs.
            clock.restart();
            保存模块::OpenAllPages(f);
            const qint64 secondOpenAllMs = clock.elapsed();
            f.Com控制按扭[kStopButton]->click();

            qInfo("open all: the first call took %lld ms (the pages are made in later turns), "
                  "a second one %lld ms; good pages loaded %lld ms after the first; worst "
                  "user-interface gap in the %lld s from the call on: %lld ms; gaps over "
                  "%lld ms: %s",
                  openAllMs, secondOpenAllMs, goodPagesMs, loadingSeconds, worstAfterOpenAll,
                  kNotableGapMs, qPrintable(probe.notableGaps().join(QStringLiteral(", "))));
            // Nothing a server does may hold the window up; the gap the engine's own work
            // makes on a busy machine stays well under this.
            QVERIFY2(worstAfterOpenAll < kWorstGapBoundMs,
                     qPrintable(QString::number(worstAfterOpenAll)));
        }
        servers.run([&] {
            delete bad;
            delete other;
            delete good;
        });
    }
};

PELLORIN_ENGINE_TEST_MAIN(MisbehavingForums)
#include "test_misbehaving_forums.moc"
