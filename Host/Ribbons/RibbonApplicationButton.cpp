#include "RibbonApplicationButton.h"

namespace Quintrel::Windows::Forms::Ribbons {

RibbonApplicationButton::RibbonApplicationButton(QWidget* parent)
    : QToolButton(parent)
    , dropDown(new QWidget(this, Qt::Popup))
{
    dropDown->setObjectName(QStringLiteral("applicationDropDown"));
    setAutoRaise(true);
    connect(this, &QToolButton::clicked, this, &RibbonApplicationButton::ShowDropDown);
}

QString RibbonApplicationButton::Text() const
{
    return text();
}

void RibbonApplicationButton::SetText(const QString& value)
{
    setText(value);
}

QWidget* RibbonApplicationButton::DropDownControl() const
{
    return dropDown;
}

void RibbonApplicationButton::ShowDropDown()
{
    dropDown->move(mapToGlobal(QPoint(0, height())));
    dropDown->show();
}

} // namespace Quintrel::Windows::Forms::Ribbons
