// Print preview shows the start page's pages in a real preview window, and the print
// dialog prints the start page, whichever view is in front.
#include "form/Cells.h"
#include "support/EngineTest.h"
#include "support/LocalHttpServer.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using testenv::TitleOf;

namespace {
constexpr int kLoadMs = 30000;
// Enough text for two printed pages.
QString LongBody() {
    QString body;
    for (int i = 0; i < 120; ++i)
        body += QStringLiteral("<p>Forum line %1</p>").arg(i);
    return body;
}
} // namespace

class BrowserPrint : public QObject {
    Q_OBJECT
  private slots:
    void previewShowsTheStartPage() {
        testenv::LocalHttpServer server;
        server.servePage(QStringLiteral("/home"), QStringLiteral("Home page"), LongBody());
        server.servePage(QStringLiteral("/forum"), QStringLiteral("Forum page"));
        testenv::EngineForm engine(server.url(QStringLiteral("/home")),
                                   {server.url(QStringLiteral("/forum"))});
        Form主页& f = engine.form();
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.browser), QStringLiteral("Home page"), kLoadMs);
        f.Com控制按扭[kOpenForumButton]->click(); // a forum page in front
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.WebBrowser新加[0]), QStringLiteral("Forum page"),
                                  kLoadMs);

        int pages = 0;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!preview) return;
            auto* widget = preview->findChild<QPrintPreviewWidget*>();
            if (widget && widget->pageCount() > 0) {
                watch.stop();
                pages = widget->pageCount();
                preview->reject();
            }
        });
        watch.start(100);
        f.printView->trigger(); // returns when the preview window is closed
        QVERIFY(!watch.isActive());
        QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
    }

    void printDialogPrintsTheStartPage() {
        testenv::LocalHttpServer server;
        server.servePage(QStringLiteral("/home"), QStringLiteral("Home page"), LongBody());
        testenv::EngineForm engine(server.url(QStringLiteral("/home")), {});
        Form主页& f = engine.form();
        QTRY_COMPARE_WITH_TIMEOUT(TitleOf(f.browser), QStringLiteral("Home page"), kLoadMs);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("printed.pdf"));

        bool answered = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            watch.stop();
            answered = true;
            // The printer to use is a file: the dialog's own file name box gets our path.
            for (QLineEdit* box : dialog->findChildren<QLineEdit*>())
                if (box->text().endsWith(QStringLiteral(".pdf"))) box->setText(pdf);
            dialog->printer()->setOutputFileName(pdf);
            dialog->accept();
        });
        watch.start(100);
        f.Com控制按扭[kPrintButton]->click();
        QVERIFY(answered);
        QTRY_VERIFY_WITH_TIMEOUT(testenv::ReadFile(pdf).startsWith("%PDF"), kLoadMs);
    }
};

PELLORIN_ENGINE_TEST_MAIN(BrowserPrint)
#include "test_browser_print.moc"
