#include "platform/web/CookieWrites.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkCookie>
#include <QTimer>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

namespace platform {
namespace {
// When a lasting cookie last changed in this run; invalid while none did.
QDateTime g_lastLastingChange;

void NoteChange(const QNetworkCookie& cookie) {
    if (!cookie.isSessionCookie()) g_lastLastingChange = QDateTime::currentDateTimeUtc();
}

QDateTime CookiesWritten(const QString& storagePath) {
    const QFileInfo database(QDir(storagePath).filePath(QStringLiteral("Cookies")));
    return database.exists() ? database.lastModified() : QDateTime();
}
} // namespace

void WatchLastingCookieChanges(QWebEngineProfile* profile) {
    QWebEngineCookieStore* store = profile->cookieStore();
    QObject::connect(store, &QWebEngineCookieStore::cookieAdded, store, NoteChange);
    QObject::connect(store, &QWebEngineCookieStore::cookieRemoved, store, NoteChange);
}

void WaitForCookieWrites(const QString& storagePath, int limitMs) {
    if (!g_lastLastingChange.isValid()) return;
    const auto written = [&] {
        const QDateTime at = CookiesWritten(storagePath);
        return at.isValid() && at >= g_lastLastingChange;
    };
    QElapsedTimer waited;
    waited.start();
    while (!written() && waited.elapsed() < limitMs) {
        QEventLoop step;
        QTimer::singleShot(20, &step, &QEventLoop::quit);
        step.exec();
    }
}

} // namespace platform
