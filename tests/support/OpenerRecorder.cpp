#include "support/OpenerRecorder.h"

#include <QDesktopServices>

namespace testenv {

OpenerRecorder::OpenerRecorder(const QStringList& schemes) : schemes_(schemes) {
    for (const QString& scheme : schemes_)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

OpenerRecorder::~OpenerRecorder() {
    for (const QString& scheme : schemes_)
        QDesktopServices::unsetUrlHandler(scheme);
}

} // namespace testenv
