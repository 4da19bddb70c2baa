// SPDX-License-Identifier: MIT

#include "DesignScaling.h"

#include "Anchor.h"
#include "Label.h"
#include "UserControl.h"

#include <QFontMetricsF>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace Quintrel::Windows::Forms {

namespace {

// Ratios this close to 1 leave the design untouched rather than nudging every control a pixel.
constexpr double ScaleTolerance = 0.02;

QRect Scaled(const QRect& rect, QSizeF factor)
{
    return QRect(qRound(rect.x() * factor.width()), qRound(rect.y() * factor.height()),
                 qRound(rect.width() * factor.width()), qRound(rect.height() * factor.height()));
}

bool ManagedByLayout(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    return parent && parent->layout() && parent->layout()->indexOf(widget) >= 0;
}

// An auto-sized label is as large as its text in its own font, which scaling does not change.
bool SizesItself(const QWidget* widget)
{
    const auto* label = qobject_cast<const Label*>(widget);
    return label && label->AutoSize();
}

// Layouts and anchors place their controls themselves; the rest stand at scaled design coordinates.
void ScaleGeometry(QWidget* control, QSizeF factor)
{
    if (ManagedByLayout(control) || Anchor::Scale(control, factor))
        return;
    const QRect scaled = Scaled(control->geometry(), factor);
    if (SizesItself(control))
        control->move(scaled.topLeft());
    else
        control->setGeometry(scaled);
}

bool ScalesItself(const QWidget* widget)
{
    const auto* control = qobject_cast<const UserControl*>(widget);
    return control && control->AutoScaling() != AutoScaleMode::None;
}

} // namespace

QSizeF DesignScaling::Factor(const QWidget* widget) const
{
    QSizeF factor(1, 1);
    if (mode == AutoScaleMode::Font && !dimensions.isEmpty()) {
        const QFontMetricsF metrics(widget->font());
        factor = {metrics.averageCharWidth() / dimensions.width(), metrics.height() / dimensions.height()};
    } else if (mode == AutoScaleMode::Dpi && widget->screen()) {
        const double ratio = widget->screen()->logicalDotsPerInch() / 96.0;
        factor = {ratio, ratio};
    }
    return IsIdentity(factor) ? QSizeF(1, 1) : factor;
}

bool DesignScaling::IsIdentity(QSizeF factor)
{
    return std::abs(factor.width() - 1) <= ScaleTolerance && std::abs(factor.height() - 1) <= ScaleTolerance;
}

void DesignScaling::ScaleChildren(QWidget* parent, QSizeF factor)
{
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        ScaleGeometry(child, factor);
        if (!ScalesItself(child))
            ScaleChildren(child, factor);
    }
}

} // namespace Quintrel::Windows::Forms
