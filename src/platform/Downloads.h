#pragma once
// Files that web pages offer for download (forum attachments).
class QWebEngineDownloadRequest;

namespace platform {

// Asks the user where to save the file; saves it there with a progress window, or drops it
// when the user chooses no place. Nothing is written without the user's choice.
void OfferDownload(QWebEngineDownloadRequest* download);

} // namespace platform
