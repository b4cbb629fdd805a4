// The window starts on the start page with the design's controls in place.
#include "form/Cells.h"
#include "support/FormFixture.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QtTest>

class SmokeForm : public QObject {
    Q_OBJECT
  private slots:
    void startsOnStartPage() {
        testenv::FormFixture fx;
        Form主页& f = fx.form();
        QVERIFY(!f.Frame1->isHidden());
        QVERIFY(f.Frame1工具->isHidden());
        for (QGroupBox* frame : f.Frame1另加)
            QVERIFY(frame->isHidden());
        QCOMPARE(fx.startBrowser()->navigations, QStringList{f.Tex原主页[1]->text()});
        QCOMPARE(f.findChild<QLineEdit*>(QStringLiteral("Text3(51)")), f.Text3[kOpenToolboxCell]);
    }
};

QTEST_MAIN(SmokeForm)
#include "test_smoke_form.moc"
