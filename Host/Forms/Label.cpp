// SPDX-License-Identifier: MIT

#include "Label.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace Quintrel::Windows::Forms {

namespace {
// Draws an image to the left of a QLabel's text and, while auto-sizing is on, keeps the label as
// large as its size hint. Size changes run through UpdateSize, reached from the setters, font
// changes, showing, and layout requests that an event filter sees on the parent. WatchParent moves
// that filter along when the label gets another parent.
constexpr int ImageSpacing = 4;
}

Label::Label(QWidget* parent)
    : QLabel(parent)
{
    WatchParent();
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
    // The indent moves the text clear of the image and widens QLabel's own hint, so sizeHint
    // corrects only the height. An image 16 wide gives 20; -1 brings back Qt's default indent.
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
    // Only full alpha fills: at 254 the fill is off and the palette keeps its earlier colour.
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

QSize Label::sizeHint() const
{
    QSize size = QLabel::sizeHint();
    size.setHeight(std::max(size.height(), image.height()));
    return size;
}

void Label::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::ParentChange)
        WatchParent();
    else if (event->type() == QEvent::FontChange)
        UpdateSize();
}

void Label::showEvent(QShowEvent* event)
{
    UpdateSize();
    QLabel::showEvent(event);
}

// QLabel::setText tells the label nothing; what it does is ask the parent for a new layout, since
// the label's size hint has changed. A parent without a layout takes no notice, so the label does.
bool Label::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == watchedParent && event->type() == QEvent::LayoutRequest)
        UpdateSize();
    return QLabel::eventFilter(watched, event);
}

void Label::WatchParent()
{
    // The QPointer turns null when the old parent is destroyed, so the filter is removed only from
    // a living widget.
    if (watchedParent == parentWidget())
        return;
    if (watchedParent)
        watchedParent->removeEventFilter(this);
    watchedParent = parentWidget();
    if (watchedParent)
        watchedParent->installEventFilter(this);
}

void Label::UpdateSize()
{
    if (autoSize)
        resize(sizeHint());
}

} // namespace Quintrel::Windows::Forms
