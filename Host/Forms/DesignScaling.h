// SPDX-License-Identifier: MIT

#pragma once

#include "AutoScaleMode.h"

#include <QSizeF>

class QWidget;

namespace Quintrel::Windows::Forms {

// Fits controls placed at design coordinates to the real font or screen: the factor is the ratio
// of the font's real average character size to the design character size (Font), or of the
// screen's dots per inch to the 96 the designs were drawn at (Dpi).
class DesignScaling {
public:
    DesignScaling() = default;

    AutoScaleMode Mode() const { return mode; }
    void SetMode(AutoScaleMode value) { mode = value; }
    QSizeF Dimensions() const { return dimensions; }
    void SetDimensions(QSizeF value) { dimensions = value; }

    // The factor for the widget's font and screen; (1, 1) when it would hardly change anything.
    QSizeF Factor(const QWidget* widget) const;

    // Scales the children of the parent that no layout places, and theirs, once. A user control
    // that scales itself keeps its children to itself.
    static void ScaleChildren(QWidget* parent, QSizeF factor);
    static bool IsIdentity(QSizeF factor);

private:
    AutoScaleMode mode = AutoScaleMode::None;
    QSizeF dimensions{6, 13};
};

} // namespace Quintrel::Windows::Forms
