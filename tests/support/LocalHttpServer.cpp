#include "support/LocalHttpServer.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace testenv {

LocalHttpServer::LocalHttpServer() : server_(new QTcpServer(this)) {
    server_->listen(QHostAddress::LocalHost, 0);
    connect(server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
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
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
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

void LocalHttpServer::answer(QTcpSocket* socket) {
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
    cookies_[path] = cookie;

    QByteArray reply;
    const auto found = responses_.constFind(path);
    const int delay = found == responses_.constEnd() ? 0 : found->delayMs;
    if (found == responses_.constEnd()) {
        const QByteArray body = "<html><head><title>Not Found</title></head></html>";
        reply = "HTTP/1.1 404 Not Found\r\nContent-Type: text/html\r\nContent-Length: " +
                QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    } else {
        reply = "HTTP/1.1 200 OK\r\nContent-Type: " + found->contentType +
                "\r\nContent-Length: " + QByteArray::number(found->body.size()) +
                "\r\nCache-Control: no-store\r\nConnection: close\r\n";
        for (const auto& [name, value] : found->headers)
            reply += name + ": " + value + "\r\n";
        reply += "\r\n" + found->body;
    }
    QTimer::singleShot(delay, socket, [socket, reply] {
        socket->write(reply);
        socket->disconnectFromHost();
    });
}

} // namespace testenv
