// With no notification area to hold an icon, minimising or closing the window leaves it
// minimised on the taskbar instead of hiding it, so the user always has a way back; the
// close request still saves both settings files and the program keeps running.
#include "support/FormFixture.h"

#include <QFile>
#include <QSystemTrayIcon>
#include <QtTest>

class TrayWithoutHost : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable()); }

    void minimiseKeepsTheWindowOnTheTaskbar() {
        testenv::FormFixture fx;
        Form主页& f = fx.form();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));

        f.setWindowState(Qt::WindowMinimized);
        QVERIFY(f.isVisible());
        QVERIFY(f.isMinimized());

        f.setWindowState(Qt::WindowNoState);
        QVERIFY(f.isVisible());
        QVERIFY(!f.isMinimized());
    }

    void closeSavesAndMinimises() {
        testenv::FormFixture fx;
        Form主页& f = fx.form();
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));

        QVERIFY(!f.close()); // the close is cancelled
        QVERIFY(f.isVisible());
        QVERIFY(f.isMinimized());
        QVERIFY(QFile::exists(fx.folder.file(QStringLiteral("web.ini"))));
        QVERIFY(QFile::exists(fx.folder.file(QStringLiteral("wang.dat"))));
    }
};

int main(int argc, char* argv[]) {
    // The offscreen platform has no notification area, as a desktop without a tray host.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TrayWithoutHost test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_tray_without_host.moc"
