#pragma once
// The download events of the 52 browsers: they all feed the one status bar and progress bar,
// which show whichever browser reported last.
#include <QString>

class Form主页;

void browser_DownloadBegin(Form主页& form);
void browser_DownloadComplete(Form主页& form);
void WebBrowser新加_DownloadBegin(Form主页& form, int index);
void WebBrowser新加_DownloadComplete(Form主页& form, int index);
// A browser's list of files waiting for their page to come on screen changed: the status
// bar names every waiting file with the page it waits on.
void WaitingDownloadsChange(Form主页& form);
// Every browser's progress, start page and page slots alike.
void ProgressChange(Form主页& form, int progress, int progressMax);

inline const QString kDownloading = QStringLiteral("下载中.....");
inline const QString kDownloadDone = QStringLiteral("下载完成");
// Before the files that wait until their page is brought to the front to be saved.
inline const QString kWaitingToSave = QStringLiteral("附件待保存，请打开该页面：");
