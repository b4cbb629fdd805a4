#include "support/LocalHttpServer.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <sys/socket.h>

namespace testenv {
namespace {
// Set once the server itself has ended the exchange; a connection that closes before that
// was abandoned by the client.
const char* const kServerDoneProperty = "serverDone";
} // namespace

LocalHttpServer::LocalHttpServer(const QHostAddress& address) : server_(new QTcpServer(this)) {
    // Tests never listen anywhere but on the loopback interface.
    if (address.isLoopback()) server_->listen(address, 0);
    connect(server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                const QString path = socket->property("path").toString();
                if (!path.isEmpty() && !socket->property(kServerDoneProperty).toBool())
                    ++abandoned_[path];
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

LocalHttpServer::~LocalHttpServer() = default;

bool LocalHttpServer::listening() const {
    return server_->isListening();
}
quint16 LocalHttpServer::port() const {
    return server_->serverPort();
}

QString LocalHttpServer::url(const QString& path) const {
    return QStringLiteral("http://%1:%2%3")
        .arg(server_->serverAddress().toString())
        .arg(port())
        .arg(path);
}

void LocalHttpServer::serve(const QString& path, const Response& response) {
    responses_.insert(path, response);
}

void LocalHttpServer::servePage(const QString& path, const QString& title, const QString& body) {
    Response page;
    page.body = QStringLiteral("<!DOCTYPE html><html><head><title>%1</title></head>"
                               "<body>%2</body></html>")
                    .arg(title, body)
                    .toUtf8();
    serve(path, page);
}

void LocalHttpServer::serveRedirect(const QString& path, const QString& target) {
    Response redirect;
    redirect.status = "302 Found";
    redirect.headers = {{"Location", target.toUtf8()}};
    serve(path, redirect);
}

QByteArray LocalHttpServer::headerSeen(const QString& path, const QByteArray& name) const {
    const QByteArray prefix = name.toLower() + ':';
    for (const QByteArray& line : headLines_.value(path))
        if (line.toLower().startsWith(prefix)) return line.mid(prefix.size()).trimmed();
    return {};
}

void LocalHttpServer::answer(QTcpSocket* socket) {
    if (socket->property("path").isValid()) {
        socket->readAll(); // one request per connection; anything after it is ignored
        return;
    }
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    const int end = request.indexOf("\r\n\r\n");
    if (end < 0) {
        socket->setProperty("request", request); // the head is not complete yet
        return;
    }
    const QList<QByteArray> lines = request.left(end).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    const QString path = QString::fromLatin1(requestLine.value(1)).section(QLatin1Char('?'), 0, 0);
    QByteArray cookie;
    for (const QByteArray& line : lines)
        if (line.toLower().startsWith("cookie:")) cookie = line.mid(7).trimmed();
    ++hits_[path];
    requests_ << path;
    cookies_[path] = cookie;
    headLines_[path] = lines.mid(1);
    socket->setProperty("path", path);

    QByteArray reply;
    const auto found = responses_.constFind(path);
    const Response response = found == responses_.constEnd() ? Response() : *found;
    if (found == responses_.constEnd()) {
        const QByteArray body = "<html><head><title>Not Found</title></head></html>";
        reply = "HTTP/1.1 404 Not Found\r\nContent-Type: text/html\r\nContent-Length: " +
                QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    } else {
        reply = "HTTP/1.1 " + response.status + "\r\nContent-Type: " + response.contentType +
                "\r\nContent-Length: " + QByteArray::number(response.body.size()) +
                "\r\nCache-Control: no-store\r\nConnection: close\r\n";
        for (const auto& [name, value] : response.headers)
            reply += name + ": " + value + "\r\n";
        reply += "\r\n" + response.body;
    }

    switch (response.misbehaviour) {
    case Misbehaviour::NeverAnswer:
        QTimer::singleShot(response.hangLimitMs, socket, [socket] {
            socket->setProperty(kServerDoneProperty, true);
            socket->abort();
        });
        return;
    case Misbehaviour::ResetConnection: {
        // Lingering for no time makes closing the socket send a reset, not a clean end.
        const linger reset{1, 0};
        ::setsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        socket->setProperty(kServerDoneProperty, true);
        socket->abort();
        return;
    }
    case Misbehaviour::TrickleBytes:
        trickle(socket, reply, response.trickleMs);
        return;
    case Misbehaviour::None:
        break;
    }
    QTimer::singleShot(response.delayMs, socket, [socket, reply] {
        socket->setProperty(kServerDoneProperty, true);
        socket->write(reply);
        socket->disconnectFromHost();
    });
}

void LocalHttpServer::trickle(QTcpSocket* socket, const QByteArray& reply, int intervalMs) {
    // The timer belongs to the socket: it ends with the answer or with the connection.
    auto* timer = new QTimer(socket);
    auto sent = std::make_shared<qsizetype>(0);
    connect(timer, &QTimer::timeout, socket, [socket, timer, reply, sent] {
        socket->write(reply.mid((*sent)++, 1));
        if (*sent < reply.size()) return;
        timer->stop();
        socket->setProperty(kServerDoneProperty, true);
        socket->disconnectFromHost();
    });
    timer->start(intervalMs);
}

} // namespace testenv
