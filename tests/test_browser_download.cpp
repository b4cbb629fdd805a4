// A file a page offers for download is saved only where the user chooses, with a window
// that shows its progress; refusing the save dialog saves nothing.
#include "platform/WebEngineSetup.h"
#include "support/EngineTest.h"
#include "support/LocalHttpServer.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QtTest>

using testenv::TitleOf;

namespace {
constexpr int kLoadMs = 20000;

QProgressDialog* DownloadWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QStringLiteral("DownloadWindow") && window->isVisible())
            return static_cast<QProgressDialog*>(window);
    return nullptr;
}
} // namespace

class BrowserDownload : public QObject {
    Q_OBJECT
  private slots:
    // A failed case must not leave its download window behind for the next one.
    void cleanup() {
        while (QProgressDialog* window = DownloadWindow())
            window->close();
    }
    void attachmentIsSavedOnlyWhereTheUserChooses_data() {
        QTest::addColumn<bool>("accept");
        QTest::newRow("user chooses a place") << true;
        QTest::newRow("user cancels") << false;
    }
    void attachmentIsSavedOnlyWhereTheUserChooses() {
        QFETCH(bool, accept);
        QTemporaryDir target;
        const QString chosen = target.filePath(QStringLiteral("chosen-name.bin"));
        QByteArray content(200 * 1024, '\0');
        for (int i = 0; i < content.size(); ++i)
            content[i] = char(i * 7);

        testenv::LocalHttpServer server;
        server.servePage(QStringLiteral("/home"), QStringLiteral("Home page"),
                         QStringLiteral("<a id='file' href='/attachment'>attachment</a>"));
        testenv::LocalHttpServer::Response attachment;
        attachment.body = content;
        attachment.contentType = "application/octet-stream";
        attachment.headers = {{"Content-Disposition", "attachment; filename=\"forum.bin\""}};
        server.serve(QStringLiteral("/attachment"), attachment);

        testenv::EngineForm engine(server.url(QStringLiteral("/home")), {});
        Form主页& f = engine.form();
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.browser), QStringLiteral("Home page"), kLoadMs);

        // The engine's request, for its final state.
        QPointer<QWebEngineDownloadRequest> request;
        connect(platform::SharedWebProfile(), &QWebEngineProfile::downloadRequested, this,
                [&request](QWebEngineDownloadRequest* download) { request = download; });

        // Answer the save dialog as a user would, once it is open.
        QString offeredName;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            answer.stop();
            offeredName = dialog->selectedFiles().value(0);
            if (accept) {
                // Typed into the name box as a user would: selectFile() on another folder
                // updates the box only once the folder has been read, which may be late.
                auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(nameBox);
                nameBox->setText(chosen);
                static_cast<QDialog*>(dialog)->accept(); // as the save button does
            } else {
                dialog->reject();
            }
        });
        answer.start(50);
        testenv::RunScript(testenv::ViewOf(f.browser),
                           QStringLiteral("document.getElementById('file').click()"));
        QTRY_VERIFY_WITH_TIMEOUT(!answer.isActive(), kLoadMs);
        QVERIFY(offeredName.endsWith(QStringLiteral("forum.bin")));
        if (accept) {
            QTRY_VERIFY_WITH_TIMEOUT(DownloadWindow(), kLoadMs);
            QTRY_COMPARE_WITH_TIMEOUT(testenv::ReadFile(chosen), content, kLoadMs);
            QTRY_COMPARE_WITH_TIMEOUT(DownloadWindow()->value(), 100, kLoadMs);
            QVERIFY(DownloadWindow()->labelText().contains(QStringLiteral("chosen-name.bin")));
            DownloadWindow()->close();
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(request && request->state() ==
                                                    QWebEngineDownloadRequest::DownloadCancelled,
                                     kLoadMs);
            QVERIFY(!DownloadWindow());
            QCOMPARE(QDir(target.path()).entryList(QDir::Files), QStringList{});
            QVERIFY(!QFile::exists(offeredName));
        }
        QCOMPARE(server.hits(QStringLiteral("/attachment")) > 0, true);
    }
};

PELLORIN_ENGINE_TEST_MAIN(BrowserDownload)
#include "test_browser_download.moc"
