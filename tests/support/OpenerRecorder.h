#pragma once
// Catches whatever is handed to the desktop's opener (QDesktopServices) for the schemes it
// is told, instead of starting a program, for as long as it lives.
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace testenv {

class OpenerRecorder : public QObject {
    Q_OBJECT
  public:
    explicit OpenerRecorder(const QStringList& schemes);
    ~OpenerRecorder() override;

    QList<QUrl> opened;

  public slots:
    void open(const QUrl& url) { opened.append(url); }

  private:
    QStringList schemes_;
};

} // namespace testenv
