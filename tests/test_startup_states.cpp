// What the window shows after start-up for the stored open-toolbox flag (Text3(51)) and
// hotkey-locked flag (Text3(55)): only the exact text "1" sets either.
#include "form/Cells.h"
#include "settings/SettingsFiles.h"
#include "support/FormFixture.h"
#include "support/ForumListFile.h"
#include "support/StoredFlags.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QString kStoredKeyName = QStringLiteral("Ctrl + Alt + K");

} // namespace

class StartupStates : public QObject {
    Q_OBJECT
  private slots:
    void openToolboxFlag_data() {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("toolboxOpen");
        for (const testenv::StoredFlag& flag : testenv::kStoredFlags)
            QTest::newRow(flag.row) << QString::fromUtf8(flag.text) << flag.set;
    }

    void openToolboxFlag() {
        QFETCH(QString, flag);
        QFETCH(bool, toolboxOpen);
        testenv::FormFixture fx(false);
        Form主页& f = fx.form();
        writeForumList(fx, kOpenToolboxCell, flag);
        QSignalSpy setForumPressed(f.Com控制按扭[kSetForumButton], &QPushButton::clicked);

        QVERIFY(Form_Load(f));

        QCOMPARE(setForumPressed.count(), toolboxOpen ? 1 : 0);
        QCOMPARE(f.Frame1工具->isHidden(), !toolboxOpen);
        QCOMPARE(f.Frame1->isHidden(), toolboxOpen);
        QCOMPARE(f.Combo1->isHidden(), toolboxOpen);
        QCOMPARE(f.Combo1->currentText(), QStringLiteral("home"));
        for (QGroupBox* frame : f.Frame1另加)
            QVERIFY(frame->isHidden());
        QCOMPARE(f.Text3[kOpenToolboxCell]->text(), flag);
    }

    void hotkeyLockedFlag_data() {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("locked");
        for (const testenv::StoredFlag& flag : testenv::kStoredFlags)
            QTest::newRow(flag.row) << QString::fromUtf8(flag.text) << flag.set;
    }

    void hotkeyLockedFlag() {
        QFETCH(QString, flag);
        QFETCH(bool, locked);
        testenv::FormFixture fx(false);
        Form主页& f = fx.form();
        writeForumList(fx, kHotkeyLockedCell, flag);

        QVERIFY(Form_Load(f));

        QCOMPARE(f.Check2->isChecked(), locked);
        QCOMPARE(f.Check2->text(),
                 locked ? QStringLiteral("已锁定热键") : QStringLiteral("请重设热键"));
        QCOMPARE(f.Text4->text(), locked ? kStoredKeyName : QString());
        QCOMPARE(f.Text4->isReadOnly(), locked);
        QCOMPARE(f.Text3[kHotkeyLockedCell]->text(), locked ? flag : QStringLiteral("0"));
    }

  private:
    // A web.ini whose lines are all "x" but the home name, the stored key name and the
    // settings cell `cell`; the toolbox stays closed and the key locked unless `cell` says.
    static void writeForumList(testenv::FormFixture& fx, int cell, const QString& text) {
        testenv::ForumListFile file;
        for (int line = 0; line < forumlist::kLines; ++line)
            file.setLine(line, QStringLiteral("x"));
        file.setLine(forumlist::kHomeNameLine, QStringLiteral("home"))
            .setCell(kOpenToolboxCell, QString())
            .setCell(kHotkeyLockedCell, QStringLiteral("1"))
            .setBossKeyName(kStoredKeyName)
            .setCell(cell, text);
        QVERIFY(settings::WriteLines(fx.folder.file(QStringLiteral("web.ini")), file.texts()));
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    StartupStates test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_startup_states.moc"
