#include "support/LoopbackPages.h"

#include <QTcpSocket>

namespace testenv {

LoopbackPages::LoopbackPages() {
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString LoopbackPages::url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
}

void LoopbackPages::answer(QTcpSocket* socket) {
    // The request line is enough: GET <path> HTTP/1.1. Wait until the headers are complete.
    if (!socket->peek(64 * 1024).contains("\r\n\r\n")) return;
    const QByteArray request = socket->readAll();
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    const QString path = words.size() > 1 ? QString::fromLatin1(words[1]) : QString();
    if (path != QLatin1String("/favicon.ico")) requests << path;
    const QByteArray body = "<html><head><title>" + path.toHtmlEscaped().toUtf8() +
                            "</title></head><body>" + path.toHtmlEscaped().toUtf8() +
                            "</body></html>";
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n"
                  "Cache-Control: no-store\r\nConnection: close\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\n\r\n" + body);
    socket->disconnectFromHost();
}

} // namespace testenv
