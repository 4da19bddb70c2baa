// SPDX-License-Identifier: MIT

#include "RibbonTab.h"

namespace Quintrel::Windows::Forms::Ribbons {

// Holds what a ribbon tab displays. Each setter stores its value before it emits Changed, so a
// slot reads the new one, and emits even when the value is the same.
RibbonTab::RibbonTab(QObject* parent)
    : QObject(parent)
{
}

QString RibbonTab::Text() const
{
    return text;
}

void RibbonTab::SetText(const QString& value)
{
    text = value;
    emit Changed();
}

QString RibbonTab::Title() const
{
    return title;
}

void RibbonTab::SetTitle(const QString& value)
{
    title = value;
    emit Changed();
}

QPixmap RibbonTab::Logo() const
{
    return logo;
}

void RibbonTab::SetLogo(const QPixmap& value)
{
    logo = value;
    emit Changed();
}

} // namespace Quintrel::Windows::Forms::Ribbons
