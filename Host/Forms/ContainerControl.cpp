// SPDX-License-Identifier: MIT

#include "ContainerControl.h"

#include "DockLayout.h"

namespace Quintrel::Windows::Forms {

// Installs a DockLayout at construction; the unchecked cast in Layout relies on it staying the
// widget's layout.
ContainerControl::ContainerControl(QWidget* parent)
    : QWidget(parent)
{
    new DockLayout(this);
}

DockLayout* ContainerControl::Layout() const
{
    return static_cast<DockLayout*>(layout());
}

} // namespace Quintrel::Windows::Forms
