#include "platform/Downloads.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPointer>
#include <QProgressDialog>
#include <QWebEngineDownloadRequest>

namespace platform {
namespace {
constexpr int kPercent = 100;

QString ChooseSavePath(const QWebEngineDownloadRequest* download) {
    const QString suggested =
        QDir(download->downloadDirectory()).filePath(download->downloadFileName());
    // The widget dialog looks and behaves the same on every desktop.
    return QFileDialog::getSaveFileName(nullptr, QStringLiteral("保存附件"), suggested, {}, nullptr,
                                        QFileDialog::DontUseNativeDialog);
}

// A small window that follows one download until it ends; its button cancels a running
// download and closes the window afterwards.
void ShowProgress(QWebEngineDownloadRequest* download, const QString& path) {
    auto* window = new QProgressDialog;
    window->setObjectName(QStringLiteral("DownloadWindow"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("下载"));
    window->setLabelText(QStringLiteral("正在保存 %1").arg(QDir::toNativeSeparators(path)));
    window->setCancelButtonText(QStringLiteral("取消"));
    window->setAutoClose(false);
    window->setAutoReset(false);
    window->setRange(0, kPercent);
    window->setValue(0);

    QPointer<QWebEngineDownloadRequest> guarded(download);
    QObject::connect(window, &QProgressDialog::canceled, window, [window, guarded] {
        if (guarded && !guarded->isFinished()) guarded->cancel();
        window->close();
    });
    QObject::connect(download, &QWebEngineDownloadRequest::receivedBytesChanged, window,
                     [window, download] {
                         const qint64 total = download->totalBytes();
                         if (total > 0)
                             window->setValue(int(download->receivedBytes() * kPercent / total));
                         else
                             window->setRange(0, 0); // size unknown: a busy bar
                     });
    QObject::connect(
        download, &QWebEngineDownloadRequest::isFinishedChanged, window, [window, download, path] {
            window->setRange(0, kPercent);
            if (download->state() == QWebEngineDownloadRequest::DownloadCompleted) {
                window->setValue(kPercent);
                window->setLabelText(
                    QStringLiteral("已保存 %1").arg(QDir::toNativeSeparators(path)));
            } else {
                window->setLabelText(
                    QStringLiteral("下载未完成：%1").arg(download->interruptReasonString()));
            }
            window->setCancelButtonText(QStringLiteral("关闭"));
        });
    window->show();
}
} // namespace

void OfferDownload(QWebEngineDownloadRequest* download) {
    const QString path = ChooseSavePath(download);
    if (path.isEmpty()) {
        download->cancel();
        return;
    }
    const QFileInfo target(path);
    download->setDownloadDirectory(target.absolutePath());
    download->setDownloadFileName(target.fileName());
    download->accept();
    ShowProgress(download, target.absoluteFilePath());
}

} // namespace platform
