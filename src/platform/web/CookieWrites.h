#pragma once
#include <QString>

class QWebEngineProfile;

namespace platform {

// Notes when one of the profile's lasting cookies (not a session cookie) last changed, so
// that the program can tell at exit whether the cookie database holds that change yet.
void WatchLastingCookieChanges(QWebEngineProfile* profile);

// Call after the profile is deleted. The engine writes cookies in batches and the rest as the
// profile closes; that last write runs on the engine's own threads and can lag behind the
// deletion under load. Turns the event loop until the `Cookies` database in `storagePath` was
// written after the last lasting change, or `limitMs` passed.
void WaitForCookieWrites(const QString& storagePath, int limitMs);

} // namespace platform
