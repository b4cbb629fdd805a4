// Edits in the toolbox panel's forum list reach the page slots at once and load nothing;
// the panel's three buttons.
#include "support/FormFixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
const QString kBlankPage = QStringLiteral("about: blank");

QStringList Captions(const Form主页& f) {
    QStringList captions;
    for (const QGroupBox* frame : f.Frame1另加)
        captions << frame->title();
    return captions;
}

QStringList Texts(const auto& boxes) {
    QStringList texts;
    for (const QLineEdit* box : boxes)
        texts << box->text();
    return texts;
}

int NavigationCount(testenv::FormFixture& fx) {
    int count = fx.startBrowser()->navigations.size();
    for (int i = 0; i < kPageSlots; ++i)
        count += fx.slotBrowser(i)->navigations.size();
    return count;
}
} // namespace

class ForumListEditor : public QObject {
    Q_OBJECT
  private slots:
    void typedAddressBecomesStoredAddress_data() {
        QTest::addColumn<int>("slot");
        QTest::newRow("first forum") << 0;
        QTest::newRow("forum 7") << 7;
        QTest::newRow("last forum") << 50;
    }
    void typedAddressBecomesStoredAddress() {
        QFETCH(int, slot);
        testenv::FormFixture fx;
        Form主页& f = fx.form();
        fx.clearRecords();
        const QString before = f.Text2[slot]->text();

        f.Text2[slot]->setFocus();
        f.Text2[slot]->end(false);
        QTest::keyClick(f.Text2[slot], Qt::Key_X);

        QCOMPARE(f.Text2[slot]->text(), before + QLatin1Char('x'));
        QCOMPARE(f.Text新加[slot]->text(), before + QLatin1Char('x'));
        QCOMPARE(NavigationCount(fx), 0);
        // Only this slot's stored address moved.
        for (int i = 0; i < kPageSlots; ++i)
            if (i != slot) QCOMPARE(f.Text新加[i]->text(), f.Text2[i]->text());
    }

    void nameBecomesFrameCaption_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("rename forum 0") << 0 << QStringLiteral("新论坛 ");
        QTest::newRow("clear forum 12") << 12 << QString();
        QTest::newRow("name forum 50") << 50 << QStringLiteral("Fifty");
    }
    void nameBecomesFrameCaption() {
        QFETCH(int, index);
        QFETCH(QString, name);
        testenv::FormFixture fx;
        Form主页& f = fx.form();
        f.Text3[12]->setText(QStringLiteral("十二"));
        QStringList expected = Captions(f);
        expected[index] = name;
        fx.clearRecords();

        f.Text3[index]->setText(name);

        QCOMPARE(Captions(f), expected);
        QCOMPARE(NavigationCount(fx), 0);
    }

    void settingsCellsChangeNoCaption_data() {
        QTest::addColumn<int>("index");
        for (int i = 51; i <= 55; ++i)
            QTest::addRow("Text3(%d)", i) << i;
    }
    void settingsCellsChangeNoCaption() {
        QFETCH(int, index);
        testenv::FormFixture fx;
        Form主页& f = fx.form();
        const QStringList before = Captions(f);
        QCOMPARE(before[0], QStringLiteral("我的论坛"));

        f.Text3[index]->setText(QStringLiteral("1"));
        f.Text3[index]->setText(QStringLiteral("changed"));

        QCOMPARE(Captions(f), before);
    }

    void allForumsBlank() {
        testenv::FormFixture fx;
        Form主页& f = fx.form();
        const QString home = f.Tex原主页[1]->text();
        const QStringList names = Texts(f.Text3);
        fx.clearRecords();

        f.Command2[0]->click();

        const QStringList blank(kPageSlots, kBlankPage);
        QCOMPARE(Texts(f.Text2), blank);
        QCOMPARE(Texts(f.Text新加), blank);
        QCOMPARE(f.Tex原主页[1]->text(), home);
        QCOMPARE(Texts(f.Text3), names);
        QCOMPARE(NavigationCount(fx), 0);
        QVERIFY(fx.boxes.texts.isEmpty());
    }

    void homeBlank() {
        testenv::FormFixture fx;
        Form主页& f = fx.form();
        const QStringList addresses = Texts(f.Text2), stored = Texts(f.Text新加);
        const QString startAddress = f.Text原始地址->text();
        QVERIFY(f.Tex原主页[1]->text() != kBlankPage);
        fx.clearRecords();

        f.Command2[1]->click();

        QCOMPARE(f.Tex原主页[1]->text(), kBlankPage);
        QCOMPARE(Texts(f.Text2), addresses);
        QCOMPARE(Texts(f.Text新加), stored);
        QCOMPARE(f.Text原始地址->text(), startAddress);
        QCOMPARE(NavigationCount(fx), 0);
    }

    void closePanel() {
        testenv::FormFixture fx;
        Form主页& f = fx.form();
        const QStringList comboEntries = [&] {
            QStringList entries;
            for (int i = 0; i < f.Combo1->count(); ++i)
                entries << f.Combo1->itemText(i);
            return entries;
        }();
        // The panel as the set-forum command leaves it, with a page slot shown beneath.
        f.Frame1工具->show();
        f.Frame1->hide();
        f.Combo1->hide();
        f.Frame1另加[5]->show();
        f.Text3[0]->setText(QStringLiteral("改过的名字"));
        f.Tex原主页[0]->setText(QStringLiteral("主页名"));
        fx.clearRecords();

        f.Command2[2]->click();

        QVERIFY(f.Frame1工具->isHidden());
        QVERIFY(!f.Frame1->isHidden());
        QVERIFY(!f.Combo1->isHidden());
        QCOMPARE(f.Frame1->title(), QStringLiteral("改过的名字"));
        QCOMPARE(fx.boxes.texts,
                 QStringList{QStringLiteral("请重新启动页面，或点击“打开论坛”按扭")});
        QCOMPARE(fx.boxes.titles, QStringList{QStringLiteral("Pellorin")});
        QVERIFY(!f.Frame1另加[5]->isHidden());
        QCOMPARE(f.Combo1->count(), comboEntries.size());
        for (int i = 0; i < comboEntries.size(); ++i)
            QCOMPARE(f.Combo1->itemText(i), comboEntries[i]);
        QCOMPARE(NavigationCount(fx), 0);
    }
};

QTEST_MAIN(ForumListEditor)
#include "test_forum_list_editor.moc"
