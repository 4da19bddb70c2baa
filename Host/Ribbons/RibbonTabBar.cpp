// SPDX-License-Identifier: MIT

#include "RibbonTabBar.h"

#include <QPainter>
#include <QPainterPath>

namespace Quintrel::Windows::Forms::Ribbons {

namespace {
constexpr int HorizontalPadding = 14;
constexpr int VerticalPadding = 4;
constexpr qreal CornerRadius = 4;
const QColor BorderColor(0xb9, 0xc3, 0xcf);
const QColor RaisedColor(0xe8, 0xec, 0xf1);

// The outline of a tab in rect: up the left side, round the top corners, down the right side; the
// bottom stays open, where the tab stands on the page.
QPainterPath Outline(const QRectF& rect)
{
    const qreal diameter = 2 * CornerRadius;
    QPainterPath path(rect.bottomLeft());
    path.lineTo(rect.left(), rect.top() + CornerRadius);
    path.arcTo(QRectF(rect.left(), rect.top(), diameter, diameter), 180, -90);
    path.lineTo(rect.right() - CornerRadius, rect.top());
    path.arcTo(QRectF(rect.right() - diameter, rect.top(), diameter, diameter), 90, -90);
    path.lineTo(rect.bottomRight());
    return path;
}
} // namespace

RibbonTabBar::RibbonTabBar(QWidget* parent)
    : QTabBar(parent)
{
    setDrawBase(false);
    setExpanding(false);
}

void RibbonTabBar::SetSpacing(int pixels)
{
    spacing = pixels;
}

QSize RibbonTabBar::tabSizeHint(int index) const
{
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, tabText(index));
    // One pixel of border on the left, right and top.
    return {text.width() + 2 * HorizontalPadding + 2 + spacing, text.height() + 2 * VerticalPadding + 1};
}

QSize RibbonTabBar::minimumTabSizeHint(int index) const
{
    return tabSizeHint(index);
}

void RibbonTabBar::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int index = 0; index < count(); ++index)
        PaintTab(painter, index);
}

void RibbonTabBar::PaintTab(QPainter& painter, int index) const
{
    const QRect header = tabRect(index).adjusted(0, 0, -spacing, 0);
    // Half a pixel inwards, so that the one-pixel border falls on whole pixels.
    const QPainterPath outline = Outline(QRectF(header).adjusted(0.5, 0.5, -0.5, 0.5));
    painter.fillPath(outline, index == currentIndex() ? QColor(Qt::white) : RaisedColor);
    painter.setPen(BorderColor);
    painter.drawPath(outline);
    painter.setPen(isTabEnabled(index) ? QColor(Qt::black) : palette().color(QPalette::Disabled, QPalette::WindowText));
    painter.drawText(header.adjusted(1, 1, -1, 0), Qt::AlignCenter | Qt::TextShowMnemonic, tabText(index));
}

} // namespace Quintrel::Windows::Forms::Ribbons
