// SPDX-License-Identifier: MIT

#include "RibbonApplicationButton.h"

#include <algorithm>
#include <utility>

namespace Quintrel::Windows::Forms::Ribbons {

RibbonApplicationButton::RibbonApplicationButton(QWidget* parent)
    : QToolButton(parent)
    , dropDown(new QWidget(this, Qt::Popup))
{
    dropDown->setObjectName(QStringLiteral("applicationDropDown"));
    setAutoRaise(true);
    connect(this, &QToolButton::clicked, this, &RibbonApplicationButton::ShowDropDown);
}

QWidget* RibbonApplicationButton::DropDownControl() const
{
    return dropDown;
}

void RibbonApplicationButton::FillDropDownOnFirstOpen(std::function<void(QWidget* dropDown)> fill)
{
    pendingFill = std::move(fill);
}

// What fills the drop-down may have grown since it was laid out; it keeps its width and takes the
// height its content needs there.
void RibbonApplicationButton::ShowDropDown()
{
    if (const auto fill = std::exchange(pendingFill, nullptr))
        fill(dropDown);
    const int width = dropDown->width();
    const int needed = dropDown->hasHeightForWidth() ? dropDown->heightForWidth(width) : dropDown->sizeHint().height();
    dropDown->resize(width, std::max(needed, dropDown->minimumSizeHint().height()));
    dropDown->move(mapToGlobal(QPoint(0, height())));
    dropDown->show();
}

} // namespace Quintrel::Windows::Forms::Ribbons
