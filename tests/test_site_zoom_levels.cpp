// The zoom steps through the engine's zoom levels, from 25 % to 500 %, and each site's zoom
// is kept under a key made of its scheme, host and port.
#include "platform/web/SiteZoom.h"

#include <QUrl>
#include <QtTest>

using platform::ZoomStep;

class SiteZoomLevels : public QObject {
    Q_OBJECT
  private slots:
    void stepsAlongTheEngineLevels_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("to");
        const int in = int(ZoomStep::In), out = int(ZoomStep::Out), reset = int(ZoomStep::Reset);
        QTest::newRow("in from 100") << 100 << in << 110;
        QTest::newRow("in from 110") << 110 << in << 125;
        QTest::newRow("out from 100") << 100 << out << 90;
        QTest::newRow("out from 50") << 50 << out << 33;
        QTest::newRow("in stops at 500") << 500 << in << 500;
        QTest::newRow("out stops at 25") << 25 << out << 25;
        QTest::newRow("between levels, in") << 130 << in << 150;
        QTest::newRow("between levels, out") << 130 << out << 125;
        QTest::newRow("reset") << 250 << reset << 100;
    }
    void stepsAlongTheEngineLevels() {
        QFETCH(int, from);
        QFETCH(int, step);
        QFETCH(int, to);
        QCOMPARE(platform::SteppedZoomPercent(from, ZoomStep(step)), to);
    }

    void everyLevelIsReachedBothWays() {
        QList<int> up{25}, down{500};
        while (up.last() != 500)
            up << platform::SteppedZoomPercent(up.last(), ZoomStep::In);
        while (down.last() != 25)
            down << platform::SteppedZoomPercent(down.last(), ZoomStep::Out);
        std::reverse(down.begin(), down.end());
        QCOMPARE(up, down);
        QVERIFY(up.contains(100));
        QVERIFY(std::is_sorted(up.begin(), up.end()));
    }

    void keyNamesSchemeHostAndPort_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("key");
        QTest::newRow("http, default port") << QStringLiteral("http://bbs.example.org/forum?id=3")
                                            << QStringLiteral("http_bbs.example.org_80");
        QTest::newRow("https, default port") << QStringLiteral("https://bbs.example.org/")
                                             << QStringLiteral("https_bbs.example.org_443");
        QTest::newRow("another port")
            << QStringLiteral("http://127.0.0.1:8080/a") << QStringLiteral("http_127.0.0.1_8080");
        QTest::newRow("host case") << QStringLiteral("http://BBS.Example.ORG/")
                                   << QStringLiteral("http_bbs.example.org_80");
        QTest::newRow("a name in Chinese, in its ASCII form")
            << QStringLiteral("http://论坛.example/")
            << QStringLiteral("http_xn--kfsr23j.example_80");
        QTest::newRow("IPv6") << QStringLiteral("http://[::1]:81/")
                              << QStringLiteral("http___1_81");
        QTest::newRow("no site: about:blank") << QStringLiteral("about:blank") << QString();
        QTest::newRow("no site: data") << QStringLiteral("data:text/html,x") << QString();
    }
    void keyNamesSchemeHostAndPort() {
        QFETCH(QString, address);
        QFETCH(QString, key);
        QCOMPARE(platform::SiteZoomKey(QUrl(address)), key);
    }

    void otherSitesHaveOtherKeys() {
        const QStringList sites = {
            QStringLiteral("http://127.0.0.1:8080/"), QStringLiteral("https://127.0.0.1:8080/"),
            QStringLiteral("http://127.0.0.2:8080/"), QStringLiteral("http://127.0.0.1:8081/"),
            QStringLiteral("http://a.example.org/"),  QStringLiteral("http://b.example.org/"),
        };
        QSet<QString> keys;
        for (const QString& site : sites)
            keys.insert(platform::SiteZoomKey(QUrl(site)));
        QCOMPARE(keys.size(), sites.size());
        // Pages of one site share a key, whatever their path.
        QCOMPARE(platform::SiteZoomKey(QUrl(QStringLiteral("http://a.example.org/x/y?z"))),
                 platform::SiteZoomKey(QUrl(QStringLiteral("http://a.example.org:80/"))));
    }
};

QTEST_GUILESS_MAIN(SiteZoomLevels)
#include "test_site_zoom_levels.moc"
