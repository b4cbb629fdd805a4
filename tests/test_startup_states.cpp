// What the window shows after start-up for the stored open-toolbox flag (Text3(51)) and
// hotkey-locked flag (Text3(55)): only the exact text "1" sets either.
#include "settings/SettingsFiles.h"
#include "support/FormFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr int kForumListLines = 110;
constexpr int kOpenToolboxLine = 106; // Text3(51)
constexpr int kLockedLine = 109;      // Text3(55)
constexpr int kKeyNameLine = 110;     // Text4
const QString kStoredKeyName = QStringLiteral("Ctrl + Alt + K");

} // namespace

class StartupStates : public QObject {
    Q_OBJECT
  private slots:
    void openToolboxFlag_data() {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("toolboxOpen");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("space 1") << " 1" << false;
        QTest::newRow("empty") << "" << false;
    }

    void openToolboxFlag() {
        QFETCH(QString, flag);
        QFETCH(bool, toolboxOpen);
        testenv::FormFixture fx(false);
        Form主页& f = fx.form();
        writeForumList(fx, kOpenToolboxLine, flag);
        QSignalSpy setForumPressed(f.Com控制按扭[1], &QPushButton::clicked);

        QVERIFY(Form_Load(f));

        QCOMPARE(setForumPressed.count(), toolboxOpen ? 1 : 0);
        QCOMPARE(f.Frame1工具->isHidden(), !toolboxOpen);
        QCOMPARE(f.Frame1->isHidden(), toolboxOpen);
        QCOMPARE(f.Combo1->isHidden(), toolboxOpen);
        QCOMPARE(f.Combo1->currentText(), QStringLiteral("home"));
        for (QGroupBox* frame : f.Frame1另加)
            QVERIFY(frame->isHidden());
        QCOMPARE(f.Text3[51]->text(), flag);
    }

    void hotkeyLockedFlag_data() {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("locked");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("space 1") << " 1" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("other text") << "yes" << false;
    }

    void hotkeyLockedFlag() {
        QFETCH(QString, flag);
        QFETCH(bool, locked);
        testenv::FormFixture fx(false);
        Form主页& f = fx.form();
        writeForumList(fx, kLockedLine, flag);

        QVERIFY(Form_Load(f));

        QCOMPARE(f.Check2->isChecked(), locked);
        QCOMPARE(f.Check2->text(),
                 locked ? QStringLiteral("已锁定热键") : QStringLiteral("请重设热键"));
        QCOMPARE(f.Text4->text(), locked ? kStoredKeyName : QString());
        QCOMPARE(f.Text4->isReadOnly(), locked);
        QCOMPARE(f.Text3[55]->text(), locked ? flag : QStringLiteral("0"));
    }

  private:
    // A web.ini whose lines are all "x" but the home name, the stored key name and `line`.
    static void writeForumList(testenv::FormFixture& fx, int line, const QString& text) {
        QStringList lines(kForumListLines, QStringLiteral("x"));
        lines[0] = QStringLiteral("home");
        lines[kOpenToolboxLine - 1] = QString();
        lines[kLockedLine - 1] = QStringLiteral("1");
        lines[kKeyNameLine - 1] = kStoredKeyName;
        lines[line - 1] = text;
        QVERIFY(settings::WriteLines(fx.folder.file(QStringLiteral("web.ini")), lines));
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    StartupStates test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_startup_states.moc"
