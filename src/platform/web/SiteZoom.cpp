#include "platform/web/SiteZoom.h"

#include "platform/system/ProgramName.h"
#include "platform/system/UserSettings.h"
#include "platform/web/PageSite.h"

#include <QHash>
#include <QUrl>
#include <algorithm>
#include <array>

namespace platform {
namespace {

// The engine's (Chromium's) zoom levels, in percent.
constexpr std::array kZoomLevels = {25,  33,  50,  67,  75,  80,  90,  100, 110,
                                    125, 150, 175, 200, 250, 300, 400, 500};

const QString& Section() {
    static const QString section = QString::fromLatin1(kSiteZoomSection);
    return section;
}

// The kept zooms, read from the file once; every change is written through at once.
QHash<QString, int>& KeptZooms() {
    static QHash<QString, int>* zooms = [] {
        auto* read = new QHash<QString, int>; // lives as long as the program
        for (const auto& [key, value] : GetAllSettings(kProgramName, Section())) {
            bool ok = false;
            const int percent = value.toInt(&ok);
            if (ok && percent >= kZoomLevels.front() && percent <= kZoomLevels.back())
                read->insert(key, percent);
        }
        return read;
    }();
    return *zooms;
}

} // namespace

int SteppedZoomPercent(int percent, ZoomStep step) {
    switch (step) {
    case ZoomStep::In: {
        const auto* next = std::upper_bound(kZoomLevels.begin(), kZoomLevels.end(), percent);
        return next == kZoomLevels.end() ? kZoomLevels.back() : *next;
    }
    case ZoomStep::Out: {
        const auto* next = std::lower_bound(kZoomLevels.begin(), kZoomLevels.end(), percent);
        return next == kZoomLevels.begin() ? kZoomLevels.front() : *(next - 1);
    }
    case ZoomStep::Reset:
        break;
    }
    return kNormalZoomPercent;
}

QString SiteZoomKey(const QUrl& address) {
    if (address.host().isEmpty()) return {};
    // SiteOf names the site in full (ASCII host, port always given); the key keeps what a
    // settings key may hold as it is.
    const QUrl site(SiteOf(address));
    QString host = site.host(QUrl::FullyEncoded);
    host.remove(QLatin1Char('['))
        .remove(QLatin1Char(']'))
        .replace(QLatin1Char(':'), QLatin1Char('_'));
    return site.scheme() + QLatin1Char('_') + host + QLatin1Char('_') +
           QString::number(site.port());
}

int SiteZoomPercent(const QUrl& address) {
    const QString key = SiteZoomKey(address);
    return key.isEmpty() ? kNormalZoomPercent : KeptZooms().value(key, kNormalZoomPercent);
}

void SetSiteZoomPercent(const QUrl& address, int percent) {
    const QString key = SiteZoomKey(address);
    if (key.isEmpty()) return;
    // Written before it is told, so that a page loaded next finds it; a write that fails
    // still zooms the pages open now (the zoom is then lost at the end of the run).
    if (percent == kNormalZoomPercent) {
        KeptZooms().remove(key);
        DeleteSetting(kProgramName, Section(), key);
    } else {
        KeptZooms().insert(key, percent);
        SaveSetting(kProgramName, Section(), key, QString::number(percent));
    }
    emit SiteZooms::instance().changed(key, percent);
}

SiteZooms& SiteZooms::instance() {
    static auto* zooms = new SiteZooms; // lives as long as the program
    return *zooms;
}

} // namespace platform
