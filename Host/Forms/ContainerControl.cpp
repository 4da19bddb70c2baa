// SPDX-License-Identifier: MIT

#include "ContainerControl.h"

#include "DockLayout.h"

namespace Quintrel::Windows::Forms {

ContainerControl::ContainerControl(QWidget* parent)
    : QWidget(parent)
{
    new DockLayout(this);
}

DockLayout* ContainerControl::Layout() const
{
    return static_cast<DockLayout*>(layout());
}

QString ContainerControl::Text() const
{
    return accessibleName();
}

void ContainerControl::SetText(const QString& text)
{
    setAccessibleName(text);
}

} // namespace Quintrel::Windows::Forms
