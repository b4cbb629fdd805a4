#pragma once
// A small HTTP server on 127.0.0.1 for tests that load real pages in the web engine. Each
// path answers with a fixed response; the server counts requests and keeps the Cookie
// header each path was last requested with.
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

namespace testenv {

class LocalHttpServer : public QObject {
    Q_OBJECT
  public:
    struct Response {
        QByteArray body;
        QByteArray contentType = "text/html; charset=utf-8";
        QList<QPair<QByteArray, QByteArray>> headers; // extra headers, e.g. Set-Cookie
        int delayMs = 0; // answer only after this long: a page that keeps loading
    };

    LocalHttpServer();
    ~LocalHttpServer() override;

    bool listening() const;
    quint16 port() const;
    // "http://127.0.0.1:<port><path>"
    QString url(const QString& path) const;

    void serve(const QString& path, const Response& response);
    // A page whose title is `title`, with `body` as its HTML body.
    void servePage(const QString& path, const QString& title, const QString& body = {});

    int hits(const QString& path) const { return hits_.value(path); }
    QByteArray cookieSeen(const QString& path) const { return cookies_.value(path); }

  private:
    void answer(QTcpSocket* socket);
    QTcpServer* server_;
    QHash<QString, Response> responses_;
    QHash<QString, int> hits_;
    QHash<QString, QByteArray> cookies_;
};

} // namespace testenv
