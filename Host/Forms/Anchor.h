// SPDX-License-Identifier: MIT

#pragma once

#include "AnchorStyles.h"

#include <QMargins>
#include <QObject>
#include <QSize>
#include <QSizeF>

class QWidget;

namespace Quintrel::Windows::Forms {

// Keeps a control at its distances to the anchored edges of its parent whenever the parent is
// resized: anchored left and right it stretches, anchored right only it moves. The distances are
// taken when the anchors are set, from the control's geometry and its parent's size, so set them
// once both have their design geometry. A control without anchors stays where it is put.
class Anchor : public QObject {
    Q_OBJECT
public:
    static void Set(QWidget* control, AnchorStyles anchors);
    // Top | Left for a control whose anchors were never set: it keeps its place.
    static AnchorStyles Of(const QWidget* control);
    // For design scaling: scales the distances and the control's size, then places the control;
    // false for a control without anchors, which the caller scales itself.
    static bool Scale(QWidget* control, QSizeF factor);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Anchor(QWidget* control, AnchorStyles anchors);
    static Anchor* Find(const QWidget* control);

    void Record();
    void Apply();

    QWidget* control;
    AnchorStyles anchors;
    QMargins distances;
    QSize size;
};

} // namespace Quintrel::Windows::Forms
