// SPDX-License-Identifier: MIT

#include "CaptionPanel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace Quintrel::Windows::Forms {

namespace {
// Paints a panel with a rounded outline and a darker band behind its caption. The setters store a
// value and request a repaint; paintEvent works from these values and the palette's window colour.
// The band's height follows the caption font.
constexpr int CaptionPadding = 6;
}

CaptionPanel::CaptionPanel(QWidget* parent)
    : QWidget(parent)
    , captionFont(font())
{
}

QString CaptionPanel::Caption() const
{
    return caption;
}

void CaptionPanel::SetCaption(const QString& value)
{
    caption = value;
    update();
}

QFont CaptionPanel::CaptionFont() const
{
    return captionFont;
}

void CaptionPanel::SetCaptionFont(const QFont& value)
{
    captionFont = value;
    update();
}

QColor CaptionPanel::CaptionColor() const
{
    return captionColor;
}

void CaptionPanel::SetCaptionColor(const QColor& value)
{
    captionColor = value;
    update();
}

int CaptionPanel::CornerRadius() const
{
    return cornerRadius;
}

void CaptionPanel::SetCornerRadius(int radius)
{
    cornerRadius = radius;
    update();
}

int CaptionPanel::CaptionHeight() const
{
    // A font 16 pixels high gives a band of 16 + 2 * 6 = 28 pixels.
    return QFontMetrics(captionFont).height() + 2 * CaptionPadding;
}

void CaptionPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(frame, cornerRadius, cornerRadius);
    const QColor background = palette().color(QPalette::Window);
    painter.fillPath(outline, background);

    painter.save();
    // The band is a plain rectangle, so the clip rounds its upper corners to the frame. It is
    // lifted again before the outline is drawn, since it would cut off the outer half of that
    // line.
    painter.setClipPath(outline);
    painter.fillRect(QRectF(frame.left(), frame.top(), frame.width(), CaptionHeight()), background.darker(125));
    painter.restore();
    painter.setPen(background.darker(140));
    painter.drawPath(outline);

    painter.setFont(captionFont);
    painter.setPen(captionColor);
    // Half the corner radius moves the text clear of the curve: a radius of 10 starts it at 6 + 5
    // = 11.
    painter.drawText(QRect(CaptionPadding + cornerRadius / 2, 0, width() - 2 * CaptionPadding, CaptionHeight()),
                     Qt::AlignLeft | Qt::AlignVCenter, caption);
}

} // namespace Quintrel::Windows::Forms
