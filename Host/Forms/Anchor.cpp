// SPDX-License-Identifier: MIT

#include "Anchor.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace Quintrel::Windows::Forms {

namespace {

// Where a control stands along one axis: at its near distance, at its far distance, or stretched
// between both.
std::pair<int, int> Span(int parentLength, int nearDistance, int farDistance, int length, bool nearAnchored,
                         bool farAnchored)
{
    // With a parent 300 long and distances 10 and 20, the control starts at 10 and is 270 long. A
    // parent shorter than both distances gives length 0, not a negative one.
    if (nearAnchored && farAnchored)
        return {nearDistance, std::max(0, parentLength - nearDistance - farDistance)};
    // In a parent 300 long, a control 50 long at far distance 20 starts at 300 - 20 - 50 = 230.
    if (farAnchored)
        return {parentLength - farDistance - length, length};
    return {nearDistance, length};
}

} // namespace

// Being a QObject child of the control lets Find reach the anchor and ends its life with the
// control's.
Anchor::Anchor(QWidget* anchoredControl, AnchorStyles styles)
    : QObject(anchoredControl)
    , control(anchoredControl)
    , anchors(styles)
{
}

void Anchor::Set(QWidget* control, AnchorStyles anchors)
{
    Anchor* anchor = Find(control);
    if (!anchor) {
        anchor = new Anchor(control, anchors);
        // The filter is installed only when the anchor is created, so setting new anchors later
        // does not add another.
        if (QWidget* parent = control->parentWidget())
            parent->installEventFilter(anchor);
    }
    anchor->anchors = anchors;
    anchor->Record();
}

AnchorStyles Anchor::Of(const QWidget* control)
{
    const Anchor* anchor = Find(control);
    return anchor ? anchor->anchors : AnchorStyle::Top | AnchorStyle::Left;
}

bool Anchor::Scale(QWidget* control, QSizeF factor)
{
    Anchor* anchor = Find(control);
    if (!anchor)
        return false;
    const QMargins& d = anchor->distances;
    // d refers to the member being assigned, but the new margins are complete before the
    // assignment, so all four come from the old values.
    anchor->distances = QMargins(qRound(d.left() * factor.width()), qRound(d.top() * factor.height()),
                                 qRound(d.right() * factor.width()), qRound(d.bottom() * factor.height()));
    anchor->size = QSize(qRound(anchor->size.width() * factor.width()),
                         qRound(anchor->size.height() * factor.height()));
    // This uses the parent's present size. A form resizes itself only after its children are
    // scaled, and that resize brings Apply round again through the event filter.
    anchor->Apply();
    return true;
}

bool Anchor::eventFilter(QObject* watched, QEvent* event)
{
    // Resizes of a parent that the control has since left are ignored.
    if (watched == control->parentWidget() && event->type() == QEvent::Resize)
        Apply();
    return false;
}

Anchor* Anchor::Find(const QWidget* control)
{
    // Searching direct children only keeps an anchor that belongs to a nested control from being
    // taken for this control's own.
    return control->findChild<Anchor*>(QString(), Qt::FindDirectChildrenOnly);
}

void Anchor::Record()
{
    const QWidget* parent = control->parentWidget();
    const QRect geometry = control->geometry();
    const QSize parentSize = parent ? parent->size() : geometry.size();
    // A control at x 10 and 80 wide in a parent 100 wide gets a right distance of 10.
    distances = QMargins(geometry.x(), geometry.y(), parentSize.width() - geometry.x() - geometry.width(),
                         parentSize.height() - geometry.y() - geometry.height());
    size = geometry.size();
}

void Anchor::Apply()
{
    const QWidget* parent = control->parentWidget();
    if (!parent)
        return;
    const auto [x, width] = Span(parent->width(), distances.left(), distances.right(), size.width(),
                                 anchors.testFlag(AnchorStyle::Left), anchors.testFlag(AnchorStyle::Right));
    const auto [y, height] = Span(parent->height(), distances.top(), distances.bottom(), size.height(),
                                  anchors.testFlag(AnchorStyle::Top), anchors.testFlag(AnchorStyle::Bottom));
    control->setGeometry(x, y, width, height);
}

} // namespace Quintrel::Windows::Forms
