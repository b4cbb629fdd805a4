#pragma once
// A tiny HTTP server on 127.0.0.1 for tests with the real web engine: every path answers
// with a small page titled after the path, and every request is recorded.
#include <QObject>
#include <QStringList>
#include <QTcpServer>

namespace testenv {

class LoopbackPages : public QObject {
    Q_OBJECT
  public:
    LoopbackPages();
    // "http://127.0.0.1:<port><path>"
    QString url(const QString& path) const;
    // The paths requested so far, in order (favicon requests left out).
    QStringList requests;

  private:
    void answer(QTcpSocket* socket);
    QTcpServer server_;
};

} // namespace testenv
