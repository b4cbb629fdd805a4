#pragma once
// Making the controls of a window from its design: name, caption, place in twips, colours.
#include <QColor>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace design {

struct Place {
    double left, top, width, height;
};

// Names a control and marks it as one of the window's controls.
void Name(QWidget* control, const QString& name);
bool IsControl(const QWidget* widget);
void BackColor(QWidget* control, QColor color);
void ForeColor(QWidget* control, QColor color);

QLabel* Label(QWidget* parent, const QString& name, const QString& caption, Place place);
QLineEdit* TextBox(QWidget* parent, const QString& name, const QString& text, Place place);
QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, Place place);
QGroupBox* Frame(QWidget* parent, const QString& name, const QString& caption, Place place);
QCheckBox* CheckBox(QWidget* parent, const QString& name, const QString& caption, Place place);

// "Text3(7)": the object name of element 7 of a control array.
QString Element(const char* arrayName, int index);

} // namespace design
