// SPDX-License-Identifier: MIT

#include "Button.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace Quintrel::Windows::Forms {

namespace {

// Paints a button with its own face colour, or leaves the painting to the style while no valid
// colour is set. The face is drawn first, then image and text, then the focus frame on top. The
// colour and alignment setters store their value and request a repaint, and the paint methods read
// it back.
constexpr int Padding = 6;
constexpr qreal CornerRadius = 3;

} // namespace

Button::Button(QWidget* parent)
    : QPushButton(parent)
{
}

QColor Button::Color() const
{
    return color;
}

void Button::SetColor(const QColor& value)
{
    color = value;
    update();
}

void Button::SetImage(const QPixmap& image)
{
    setIcon(QIcon(image));
    setIconSize(image.size());
}

QColor Button::ForeColor() const
{
    return foreColor;
}

void Button::SetForeColor(const QColor& value)
{
    foreColor = value;
    update();
}

Qt::Alignment Button::TextAlignment() const
{
    return textAlignment;
}

void Button::SetTextAlignment(Qt::Alignment alignment)
{
    // Vertical flags are dropped because PaintContent adds its own vertical centring.
    textAlignment = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void Button::paintEvent(QPaintEvent* event)
{
    if (!color.isValid()) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    PaintFace(painter);
    PaintContent(painter);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void Button::PaintFace(QPainter& painter) const
{
    QColor face = color;
    // The first match decides, so a pressed button under the mouse is darkened, not lightened.
    if (!isEnabled())
        face = face.lighter(130);
    else if (isDown() || isChecked())
        face = face.darker(115);
    else if (underMouse())
        face = face.lighter(108);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(hasFocus() ? palette().color(QPalette::Highlight) : QColor(Qt::gray), 1));
    painter.setBrush(face);
    // The half-pixel inset centres the one-pixel outline on a row of pixels; on the bare edge,
    // antialiasing would spread it over two and half would be cut off.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), CornerRadius, CornerRadius);
}

void Button::PaintContent(QPainter& painter) const
{
    QRect content = rect().adjusted(Padding, 0, -Padding, 0);
    if (isDown())
        content.translate(1, 1);
    if (!icon().isNull()) {
        // In a button 40 high the centre row is 19, so an image 16 high starts at 19 - 8 + 1 = 12,
        // with 12 rows free above and below.
        const QRect image(QPoint(content.left(), content.center().y() - iconSize().height() / 2 + 1), iconSize());
        icon().paint(&painter, image, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        // right() is the image's last column: an image 16 wide starting at 6 ends at 21, and the
        // text area begins at 28.
        content.setLeft(image.right() + 1 + Padding);
    }
    if (foreColor.isValid())
        painter.setPen(foreColor);
    else
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.setFont(font());
    painter.drawText(content, static_cast<int>(textAlignment | Qt::AlignVCenter) | Qt::TextShowMnemonic, text());
}

} // namespace Quintrel::Windows::Forms
