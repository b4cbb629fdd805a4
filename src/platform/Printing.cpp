#include "platform/Printing.h"

#include <QEventLoop>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWebEngineView>

namespace platform {
namespace {
// The engine prints asynchronously; the print dialog and the preview need the pages on
// the printer before they go on.
void PrintAndWait(QWebEngineView* view, QPrinter* printer) {
    // The engine refuses, without a finished signal, a second print while one runs.
    static bool printing = false;
    if (printing) return;
    printing = true;
    QEventLoop loop;
    QObject::connect(view, &QWebEngineView::printFinished, &loop, &QEventLoop::quit);
    view->print(printer);
    loop.exec();
    printing = false;
}
} // namespace

void PrintWithDialog(QWebEngineView* view) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, view->window());
    if (dialog.exec() != QDialog::Accepted) return;
    PrintAndWait(view, &printer);
}

void ShowPrintPreview(QWebEngineView* view) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, view->window());
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, view,
                     [view](QPrinter* target) { PrintAndWait(view, target); });
    preview.exec();
}

} // namespace platform
