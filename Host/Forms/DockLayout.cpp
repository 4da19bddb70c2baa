// SPDX-License-Identifier: MIT

#include "DockLayout.h"

#include <QWidget>

namespace Quintrel::Windows::Forms {

namespace {

// The size a docked widget keeps across the docking direction: its current one, as designed.
QSize DesignSize(const QLayoutItem* item)
{
    // Docking to an edge stretches a widget only along that edge, so the other dimension can be
    // read back from its current size at the next pass.
    const QWidget* widget = item->widget();
    return widget ? widget->size() : item->sizeHint();
}

} // namespace

DockLayout::DockLayout(QWidget* parent)
    : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

DockLayout::~DockLayout()
{
    // Deleting a widget item does not delete its widget, which belongs to its parent widget.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void DockLayout::addWidget(QWidget* widget, DockStyle dock)
{
    // Creating a QWidgetItem does not reparent the widget; this call makes it a child of the
    // widget that the layout manages.
    addChildWidget(widget);
    entries.append({new QWidgetItem(widget), dock});
    invalidate();
}

void DockLayout::addItem(QLayoutItem* item)
{
    // An item added without a dock style counts in sizeHint, but setGeometry does not place it.
    entries.append({item, DockStyle::None});
}

int DockLayout::count() const
{
    return int(entries.size());
}

QLayoutItem* DockLayout::itemAt(int index) const
{
    return index >= 0 && index < entries.size() ? entries.at(index).item : nullptr;
}

QLayoutItem* DockLayout::takeAt(int index)
{
    if (index < 0 || index >= entries.size())
        return nullptr;
    return entries.takeAt(index).item;
}

QSize DockLayout::sizeHint() const
{
    // The size starts out invalid and stays so without visible items. Otherwise it is the largest
    // width and the largest height, not a sum: 200 by 30 and 80 by 100 give 200 by 100.
    QSize size;
    for (const Entry& entry : entries) {
        if (!entry.item->isEmpty())
            size = size.expandedTo(DesignSize(entry.item));
    }
    return size;
}

QSize DockLayout::minimumSize() const
{
    // A zero minimum lets the window shrink below the design size of its docked widgets.
    return {0, 0};
}

void DockLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    QRect free = rect;
    for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry) {
        // A hidden widget gives its room to the others.
        if (entry->item->isEmpty())
            continue;
        const QSize size = DesignSize(entry->item);
        switch (entry->dock) {
        case DockStyle::Top:
            entry->item->setGeometry(QRect(free.left(), free.top(), free.width(), size.height()));
            // With free rows 0 to 99, a Top 20 high takes rows 0 to 19 and the next widget starts
            // at row 20.
            free.setTop(free.top() + size.height());
            break;
        case DockStyle::Bottom:
            // QRect's bottom is the last row inside it: with bottom 99 and height 20 the widget
            // starts at 80, and the free area then ends at 79.
            entry->item->setGeometry(
                QRect(free.left(), free.bottom() - size.height() + 1, free.width(), size.height()));
            free.setBottom(free.bottom() - size.height());
            break;
        case DockStyle::Left:
            entry->item->setGeometry(QRect(free.left(), free.top(), size.width(), free.height()));
            free.setLeft(free.left() + size.width());
            break;
        case DockStyle::Right:
            entry->item->setGeometry(QRect(free.right() - size.width() + 1, free.top(), size.width(), free.height()));
            free.setRight(free.right() - size.width());
            break;
        case DockStyle::Fill:
            entry->item->setGeometry(free);
            // Fill does not use up the free area, so a widget added before it is placed within the
            // same area and overlaps it.
            break;
        case DockStyle::None:
            break;
        }
    }
}

} // namespace Quintrel::Windows::Forms
