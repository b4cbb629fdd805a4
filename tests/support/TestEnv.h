#pragma once
// What in-process tests of the main window share: a private folder for the settings files
// and the per-user files, and message boxes answered by the test.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

namespace testenv {

// A fresh folder that stands for the executable's folder; also used as the per-user
// configuration and runtime folders, so nothing of the real user is touched.
class ProgramFolder {
  public:
    ProgramFolder();
    ~ProgramFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

  private:
    QTemporaryDir dir_;
};

// Records every message box and answers it with `answer` (vbOK for OK-only boxes).
struct MessageBoxes {
    explicit MessageBoxes(int yesNoAnswer = 7);
    ~MessageBoxes();
    QStringList texts;
    QStringList titles;
};

QByteArray ReadFile(const QString& path);
// Switches the character set of the C library to `locale`'s; false when it is not installed.
// Tests that need a locale fail on false with MissingLocale's text, which names the fix.
bool UseLocale(const QByteArray& locale);
QString MissingLocale(const QByteArray& locale);
void WriteFile(const QString& path, const QByteArray& bytes);

} // namespace testenv
