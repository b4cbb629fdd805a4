#pragma once
// The common-controls status bar: numbered panels of fixed widths; text panels show what the
// program writes, the date, time and Caps Lock panels keep themselves up to date.
#include <QFrame>
#include <QVector>

class QLabel;
class QTimer;

namespace platform {

class StatusBar : public QFrame {
    Q_OBJECT
  public:
    enum class PanelStyle { Text, Date, Time, CapsLock };
    struct PanelDesign {
        PanelStyle style;
        QString text;
        QString toolTip;
        int widthTwips;
    };

    StatusBar(const QVector<PanelDesign>& panels, QWidget* parent = nullptr);

    // Panels are numbered from 1; a number out of range does nothing / reads "".
    QString panelText(int number) const;
    void setPanelText(int number, const QString& text);
    // Shows `text` in the panel for `ms`, then the text it showed before, unless something
    // else was written there meanwhile.
    void flashPanelText(int number, const QString& text, int ms);
    // Whether the panel's text is lit (a lock-key panel is greyed while its key is off).
    bool panelLit(int number) const;
    // The panel's place in the bar, in pixels.
    QRect panelGeometry(int number) const;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void refreshClockPanels();
    void placePanels();
    void endFlash();
    QVector<PanelStyle> styles_;
    QVector<QLabel*> panels_;
    QTimer* clock_;
    QTimer* flash_;
    int flashPanel_ = 0;
    QString flashText_;
    QString textBeforeFlash_;
};

} // namespace platform
