#include "platform/Printing.h"

#include <QEventLoop>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWebEngineView>

namespace platform {
namespace {
// The engine draws each printed page as an image at the printer's resolution; 300 dots per
// inch prints text sharply, while the high-resolution default (1200) takes many seconds
// and hundreds of megabytes per page.
constexpr int kPrintDotsPerInch = 300;

void Prepare(QPrinter& printer) {
    printer.setResolution(kPrintDotsPerInch);
}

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
    Prepare(printer);
    QPrintDialog dialog(&printer, view->window());
    if (dialog.exec() != QDialog::Accepted) return;
    PrintAndWait(view, &printer);
}

void ShowPrintPreview(QWebEngineView* view) {
    QPrinter printer(QPrinter::HighResolution);
    Prepare(printer);
    QPrintPreviewDialog preview(&printer, view->window());
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, view,
                     [view](QPrinter* target) { PrintAndWait(view, target); });
    preview.exec();
}

} // namespace platform
