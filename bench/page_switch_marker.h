#pragma once
// The mark each page carries while the page-switch benchmark runs: a square in the page's
// top left corner, over everything the page draws, in a colour of the page's own. The colour
// tells the pages apart on screen, and its generation tells a document loaded after the
// latest change of the mark from the one shown before: a page that loads again when it is
// switched to shows the new generation only once its new document is painted.
#include <QRgb>
#include <functional>

class QWidget;

namespace pageswitch {

constexpr int kStartPage = 51;   // page numbers: the forums 0 to 50, then the start page
constexpr int kProbeOffset = 20; // the pixel read, from the control's top left: in the mark

QRgb MarkColour(int page, int generation);
// The mark of `page`, of whatever generation.
bool IsMarkOf(QRgb pixel, int page);
bool IsMarkOf(QRgb pixel, int page, int generation);

// The functions below act on the engine's page inside a browser control, found among the
// control's children: asking the control for its view would make one, which a hidden
// control may not have. Each returns false when the control has no engine page (yet).

// Every document the control loads from now on gets the mark of `generation`.
bool MarkFutureDocuments(QWidget* control, int page, int generation);
// The document the control holds now gets it too; `done` runs once it has.
bool MarkCurrentDocument(QWidget* control, int page, int generation,
                         const std::function<void()>& done);

} // namespace pageswitch
