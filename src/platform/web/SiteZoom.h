#pragma once
// The zoom of each site (scheme, host and port), kept in the per-user settings file so that
// every page of the site, in any page slot, the start page or a popup, opens at the zoom the
// user last chose for it, across restarts.
#include "platform/web/WebBrowser.h"

#include <QObject>
#include <QString>

class QUrl;

namespace platform {

inline constexpr int kNormalZoomPercent = 100;

// The section of Pellorin.ini that holds the zoom of each site, one "key=percent" a line.
inline constexpr char kSiteZoomSection[] = "siteZoom";

// The zoom one step from `percent` along the engine's zoom levels (25 % to 500 %), or
// kNormalZoomPercent for ZoomStep::Reset. A zoom between two levels steps to the next one.
int SteppedZoomPercent(int percent, ZoomStep step);

// The key a site's zoom is kept under: "https_bbs.example.org_443". Empty for an address
// without a site (about:blank, data:), whose zoom is not kept.
QString SiteZoomKey(const QUrl& address);

// The zoom kept for the site of `address`; kNormalZoomPercent when none is.
int SiteZoomPercent(const QUrl& address);

// Keeps `percent` for the site of `address` (kNormalZoomPercent removes its entry) and
// tells every page through SiteZooms::changed.
void SetSiteZoomPercent(const QUrl& address, int percent);

// Tells the pages that a site's zoom changed, so pages of that site already open follow.
class SiteZooms : public QObject {
    Q_OBJECT
  public:
    static SiteZooms& instance();

  signals:
    void changed(const QString& siteKey, int percent);

  private:
    SiteZooms() = default;
};

} // namespace platform
