// SPDX-License-Identifier: MIT

#include "UserControl.h"

#include "ExceptionGuard.h"

namespace Quintrel::Windows::Forms {

// Scales the child controls and raises Load on the first show, before the base class handles the
// event. The mode and design dimensions are read from the DesignScaling member at that moment, so
// setting them later does not rescale the children.
UserControl::UserControl(QWidget* parent)
    : ContainerControl(parent)
{
}

AutoScaleMode UserControl::AutoScaling() const
{
    return scaling.Mode();
}

void UserControl::SetAutoScaleMode(AutoScaleMode mode)
{
    scaling.SetMode(mode);
}

QSizeF UserControl::AutoScaleDimensions() const
{
    return scaling.Dimensions();
}

void UserControl::SetAutoScaleDimensions(QSizeF dimensions)
{
    scaling.SetDimensions(dimensions);
}

void UserControl::OnLoad()
{
    emit Load();
}

void UserControl::showEvent(QShowEvent* event)
{
    if (!loaded) {
        // Set before OnLoad runs, so that a show event arriving meanwhile does not scale and load
        // again.
        loaded = true;
        const QSizeF factor = scaling.Factor(this);
        if (!DesignScaling::IsIdentity(factor))
            DesignScaling::ScaleChildren(this, factor);
        ExceptionGuard::Run([this] { OnLoad(); }, this);
    }
    ContainerControl::showEvent(event);
}

} // namespace Quintrel::Windows::Forms
