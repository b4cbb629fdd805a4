#include "page_switch_marker.h"

#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWidget>
#include <cstdlib>

namespace pageswitch {
namespace {
const QString kScriptName = QStringLiteral("page-switch-mark");
constexpr int kGenerations = 40; // generations apart before a colour comes round again
constexpr int kTolerance = 1;    // per channel, for the drawing's rounding

int Red(int page) {
    return 16 + 4 * page; // 16 to 220: four apart for every page
}
int Blue(int page) {
    return 240 - 3 * page;
}
QWebEnginePage* EnginePage(QWidget* control) {
    return control->findChild<QWebEnginePage*>();
}
bool Near(int value, int wanted) {
    return std::abs(value - wanted) <= kTolerance;
}

// Adds the mark to the document, or recolours the one it has. The page's own scripts run in
// the main world; this runs in the application's world, which shares the document with them
// and nothing else. Run as a document is created, it waits for the document's root element
// (a mutation callback, which runs before anything is painted), so that the new document's
// first frame already carries the mark.
QString MarkScript(int page, int generation) {
    const QRgb colour = MarkColour(page, generation);
    return QStringLiteral(
               "(function(){var id='page-switch-mark';"
               "function put(){var d=document.getElementById(id);"
               "if(!d){d=document.createElement('div');d.id=id;"
               "document.documentElement.appendChild(d);}"
               "d.style.cssText='position:fixed;left:0;top:0;width:40px;height:40px;margin:0;"
               "padding:0;border:0;z-index:2147483647;pointer-events:none;"
               "background:rgb(%1,%2,%3)';}"
               "if(document.documentElement){put();return;}"
               "new MutationObserver(function(changes,observer){if(document.documentElement)"
               "{observer.disconnect();put();}}).observe(document,{childList:true});})();")
        .arg(qRed(colour))
        .arg(qGreen(colour))
        .arg(qBlue(colour));
}
} // namespace

QRgb MarkColour(int page, int generation) {
    return qRgb(Red(page), 16 + 6 * (generation % kGenerations), Blue(page));
}

bool IsMarkOf(QRgb pixel, int page) {
    return Near(qRed(pixel), Red(page)) && Near(qBlue(pixel), Blue(page));
}

bool IsMarkOf(QRgb pixel, int page, int generation) {
    return IsMarkOf(pixel, page) && Near(qGreen(pixel), qGreen(MarkColour(page, generation)));
}

bool MarkFutureDocuments(QWidget* control, int page, int generation) {
    QWebEnginePage* engine = EnginePage(control);
    if (!engine) return false;
    QWebEngineScriptCollection& scripts = engine->scripts();
    for (const QWebEngineScript& old : scripts.find(kScriptName))
        scripts.remove(old);
    QWebEngineScript script;
    script.setName(kScriptName);
    script.setSourceCode(MarkScript(page, generation));
    // As the document is made, so that its first frame has the mark (see MarkScript).
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    scripts.insert(script);
    return true;
}

bool MarkCurrentDocument(QWidget* control, int page, int generation,
                         const std::function<void()>& done) {
    QWebEnginePage* engine = EnginePage(control);
    if (!engine) return false;
    engine->runJavaScript(MarkScript(page, generation), QWebEngineScript::ApplicationWorld,
                          [done](const QVariant&) { done(); });
    return true;
}

} // namespace pageswitch
