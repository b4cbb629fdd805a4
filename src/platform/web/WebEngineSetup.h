#pragma once
#include <QString>

class QWebEngineProfile;

namespace platform {

// Call before the application object exists: settings the engine reads at its start.
// `withoutSandbox`: the engine runs without its sandbox (only root asks for that).
void PrepareWebEngine(bool withoutSandbox = false);

// The one persistent per-user profile that every browser of the program shares, so that
// forum logins survive a restart. Created on first use.
QWebEngineProfile* SharedWebProfile();

// Closes the popup windows that pages opened, then deletes the profile after every page is
// gone, so that cookies reach the disk, and waits (a few seconds at most) until the cookies
// that changed last are written.
void ReleaseWebProfile();

// The web engine's version for the about window, e.g. "Chromium 102.0.5005.177".
QString WebEngineVersion();
// The engine's release in full, e.g. "Qt WebEngine 6.4.2 (Chromium 102.0.5005.177)".
QString WebEngineRelease();

} // namespace platform
