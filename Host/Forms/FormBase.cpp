#include "FormBase.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QLayout>
#include <QScreen>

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

} // namespace

FormBase::FormBase(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
}

AutoScaleMode FormBase::AutoScaling() const
{
    return autoScaleMode;
}

void FormBase::SetAutoScaleMode(AutoScaleMode mode)
{
    autoScaleMode = mode;
}

QSizeF FormBase::AutoScaleDimensions() const
{
    return autoScaleDimensions;
}

void FormBase::SetAutoScaleDimensions(QSizeF dimensions)
{
    autoScaleDimensions = dimensions;
}

bool FormBase::ShowInTaskbar() const
{
    return showInTaskbar;
}

void FormBase::SetShowInTaskbar(bool show)
{
    showInTaskbar = show;
    // Tool windows are the ones window managers keep out of the taskbar.
    setWindowFlag(Qt::Tool, !show);
}

void FormBase::OnFormClosing(FormClosingEventArgs& e)
{
    emit FormClosing(e);
}

void FormBase::OnShown()
{
    emit Shown();
}

void FormBase::showEvent(QShowEvent* event)
{
    const bool first = !shown;
    if (first) {
        shown = true;
        const QSizeF factor = ScaleFactor();
        if (std::abs(factor.width() - 1) > ScaleTolerance || std::abs(factor.height() - 1) > ScaleTolerance) {
            ScaleChildren(this, factor);
            resize(qRound(width() * factor.width()), qRound(height() * factor.height()));
        }
    }
    QWidget::showEvent(event);
    if (first)
        OnShown();
}

void FormBase::closeEvent(QCloseEvent* event)
{
    FormClosingEventArgs args;
    OnFormClosing(args);
    if (args.Cancel)
        event->ignore();
    else
        QWidget::closeEvent(event);
}

QSizeF FormBase::ScaleFactor() const
{
    if (autoScaleMode == AutoScaleMode::Font && !autoScaleDimensions.isEmpty()) {
        const QFontMetricsF metrics(font());
        return {metrics.averageCharWidth() / autoScaleDimensions.width(),
                metrics.height() / autoScaleDimensions.height()};
    }
    if (autoScaleMode == AutoScaleMode::Dpi && screen()) {
        // The designs were drawn at 96 dots per inch.
        const double ratio = screen()->logicalDotsPerInch() / 96.0;
        return {ratio, ratio};
    }
    return {1, 1};
}

void FormBase::ScaleChildren(QWidget* parent, QSizeF factor)
{
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;
        if (!ManagedByLayout(child))
            child->setGeometry(Scaled(child->geometry(), factor));
        ScaleChildren(child, factor);
    }
}

} // namespace Quintrel::Windows::Forms
