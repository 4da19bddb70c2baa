#include "ContainerControl.h"

#include "DockLayout.h"

namespace Quintrel::Windows::Forms {

ContainerControl::ContainerControl(QWidget* parent)
    : QWidget(parent)
{
    new DockLayout(this);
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
