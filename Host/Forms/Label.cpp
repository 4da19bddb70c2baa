// SPDX-License-Identifier: MIT

#include "Label.h"

#include <QEvent>
#include <QPainter>

namespace Quintrel::Windows::Forms {

namespace {
constexpr int ImageSpacing = 4;
}

Label::Label(QWidget* parent)
    : QLabel(parent)
{
}

QString Label::Text() const
{
    return text();
}

void Label::SetText(const QString& value)
{
    setText(value);
    UpdateSize();
}

bool Label::AutoSize() const
{
    return autoSize;
}

void Label::SetAutoSize(bool value)
{
    autoSize = value;
    UpdateSize();
}

QPixmap Label::Image() const
{
    return image;
}

void Label::SetImage(const QPixmap& value)
{
    image = value;
    setIndent(image.isNull() ? -1 : image.width() + ImageSpacing);
    UpdateSize();
    update();
}

void Label::SetForeColor(const QColor& color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, color);
    setPalette(palette);
}

void Label::SetBackColor(const QColor& color)
{
    const bool opaque = color.alpha() == 255;
    setAutoFillBackground(opaque);
    if (opaque) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, color);
        setPalette(palette);
    }
}

void Label::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (image.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, (height() - image.height()) / 2, image);
}

void Label::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        UpdateSize();
}

void Label::UpdateSize()
{
    if (!autoSize)
        return;
    QSize size = sizeHint();
    size.setHeight(std::max(size.height(), image.height()));
    resize(size);
}

} // namespace Quintrel::Windows::Forms
