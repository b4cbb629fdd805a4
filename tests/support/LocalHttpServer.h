#pragma once
// A small HTTP server on a loopback address for tests that load real pages in the web
// engine. Each path answers with a fixed response; the server counts requests and keeps the
// Cookie header each path was last requested with. A response may also misbehave as a
// broken forum does: never answer, answer a byte at a time, or reset the connection.
#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QStringList>

class QTcpServer;
class QTcpSocket;

namespace testenv {

class LocalHttpServer : public QObject {
    Q_OBJECT
  public:
    enum class Misbehaviour {
        None,
        NeverAnswer,     // reads the request and stays silent (for hangLimitMs at most)
        TrickleBytes,    // sends the answer one byte every trickleMs
        ResetConnection, // drops the connection with a reset as soon as the request is in
    };

    struct Response {
        QByteArray body;
        QByteArray contentType = "text/html; charset=utf-8";
        QList<QPair<QByteArray, QByteArray>> headers; // extra headers, e.g. Set-Cookie
        int delayMs = 0;              // answer only after this long: a page that keeps loading
        QByteArray status = "200 OK"; // e.g. "302 Found" with a Location header
        Misbehaviour misbehaviour = Misbehaviour::None;
        int trickleMs = 10;
        int hangLimitMs = 120000; // a silent connection is closed after this long
    };

    // `address` must be a loopback address (127.0.0.0/8): pages on 127.0.0.2 and
    // 127.0.0.3 are other sites than pages on 127.0.0.1.
    explicit LocalHttpServer(const QHostAddress& address = QHostAddress(QHostAddress::LocalHost));
    ~LocalHttpServer() override;

    bool listening() const;
    quint16 port() const;
    // "http://<address>:<port><path>"
    QString url(const QString& path) const;

    void serve(const QString& path, const Response& response);
    // A page whose title is `title`, with `body` as its HTML body.
    void servePage(const QString& path, const QString& title, const QString& body = {});
    // Answers `path` with a redirect to `target` (a path or an address).
    void serveRedirect(const QString& path, const QString& target);

    int hits(const QString& path) const { return hits_.value(path); }
    // Every path asked for, in the order the requests came.
    QStringList requests() const { return requests_; }
    QByteArray cookieSeen(const QString& path) const { return cookies_.value(path); }
    // The value of the header `name` (any case) in the last request for `path`; empty when
    // it had none.
    QByteArray headerSeen(const QString& path, const QByteArray& name) const;
    // Connections to `path` that the client closed before the whole answer was sent.
    int abandoned(const QString& path) const { return abandoned_.value(path); }

  private:
    void answer(QTcpSocket* socket);
    void trickle(QTcpSocket* socket, const QByteArray& reply, int intervalMs);
    QTcpServer* server_;
    QHash<QString, Response> responses_;
    QHash<QString, int> hits_;
    QStringList requests_;
    QHash<QString, QByteArray> cookies_;
    QHash<QString, QList<QByteArray>> headLines_; // the last request's header lines, per path
    QHash<QString, int> abandoned_;
};

} // namespace testenv
