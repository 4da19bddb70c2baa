// SPDX-License-Identifier: MIT

#include "CaptionButtonIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace Quintrel::Windows::Forms::Ribbons {

namespace {

// Paints two icons in code, each on its own transparent square pixmap that is then wrapped in a
// QIcon. The coordinates are written out for a 32-pixel square, so a change of Size needs the
// shapes redrawn too.
const QColor HelpBlue(38, 110, 190);
const QColor PinRed(200, 50, 45);
const QColor PinSteel(90, 90, 90);

QPixmap Canvas(int size)
{
    QPixmap pixmap(size, size);
    // A new QPixmap holds undefined pixels until it is filled.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

// A white question mark on a blue disc, drawn as strokes so that it needs no font.
QIcon CaptionButtonIcons::Help()
{
    QPixmap pixmap = Canvas(Size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(HelpBlue);
    painter.drawEllipse(QRectF(1, 1, Size - 2, Size - 2));

    QPen mark(Qt::white, 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(mark);
    painter.setBrush(Qt::NoBrush);
    // The hook runs from the left over the top, then curls back to the middle at y 20. Its round
    // cap ends at 21.8 and the dot begins at 23.3, which keeps the two apart.
    QPainterPath hook;
    hook.moveTo(11, 12.5);
    hook.cubicTo(11, 5.5, 21.5, 5.5, 21.5, 11.5);
    hook.cubicTo(21.5, 15.5, 16, 15.5, 16, 20);
    painter.drawPath(hook);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(16, 25.5), 2.2, 2.2);
    return QIcon(pixmap);
}

// A push pin seen from the side: red head, steel needle.
QIcon CaptionButtonIcons::KeepOnTop()
{
    QPixmap pixmap = Canvas(Size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The needle comes first so that the lower plate, from y 14 to 19, covers its blunt upper end.
    painter.setPen(QPen(PinSteel, 2.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(16, 19), QPointF(16, 30));
    painter.setPen(Qt::NoPen);
    painter.setBrush(PinRed);
    painter.drawRoundedRect(QRectF(10, 2, 12, 8), 2, 2);
    painter.drawRect(QRectF(12.5, 9, 7, 6));
    painter.drawRoundedRect(QRectF(7, 14, 18, 5), 2, 2);
    return QIcon(pixmap);
}

} // namespace Quintrel::Windows::Forms::Ribbons
