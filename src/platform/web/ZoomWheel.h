#pragma once
// Ctrl with the mouse wheel over a page zooms it in the engine's zoom levels and keeps the
// zoom for the page's site, as the zoom keys do; left to the engine, the wheel would zoom
// the one page in steps of its own and the zoom would be lost at the next load.
class QWebEngineView;

namespace platform {

// Takes Ctrl+wheel over `view`'s page for the site's zoom, for as long as the view lives.
void ZoomWithWheel(QWebEngineView* view);

} // namespace platform
