#include "form/AppIcon.h"

#include <QPainter>
#include <QPixmap>

QIcon AppIcon() {
    // Drawn rather than shipped: a green page with a blue fold, readable at 16 and 32 pixels.
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 96, 0), 2));
    painter.setBrush(QColor(192, 255, 192));
    painter.drawRoundedRect(QRectF(3, 3, 26, 26), 4, 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 255));
    painter.drawRect(QRectF(8, 9, 16, 3));
    painter.drawRect(QRectF(8, 15, 16, 3));
    painter.drawRect(QRectF(8, 21, 10, 3));
    painter.end();
    return QIcon(pixmap);
}
