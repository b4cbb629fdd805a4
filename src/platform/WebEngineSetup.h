#pragma once
class QWebEngineProfile;

namespace platform {

// Call before the application object exists: settings the engine reads at its start.
void PrepareWebEngine();

// The one persistent per-user profile that every browser of the program shares, so that
// forum logins survive a restart. Created on first use.
QWebEngineProfile* SharedWebProfile();

// Deletes the profile after every page is gone, so that cookies reach the disk.
void ReleaseWebProfile();

} // namespace platform
