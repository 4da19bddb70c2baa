// SPDX-License-Identifier: MIT

#include "FormBase.h"

#include "ExceptionGuard.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QScreen>

#include <algorithm>

namespace Quintrel::Windows::Forms {

namespace {

// Qt shows a plain top-level widget to assistive tools as a filler; a form says what it is.
QAccessibleInterface* FormAccessible(const QString&, QObject* object)
{
    auto* form = qobject_cast<FormBase*>(object);
    if (!form || !form->isWindow())
        return nullptr;
    return new QAccessibleWidget(form, form->AccessibleRole());
}

} // namespace

FormBase::FormBase(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    static const bool installed = [] {
        QAccessible::installFactory(FormAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

QAccessible::Role FormBase::AccessibleRole() const
{
    return accessibleRole;
}

void FormBase::SetAccessibleRole(QAccessible::Role role)
{
    accessibleRole = role;
}

AutoScaleMode FormBase::AutoScaling() const
{
    return scaling.Mode();
}

void FormBase::SetAutoScaleMode(AutoScaleMode mode)
{
    scaling.SetMode(mode);
}

QSizeF FormBase::AutoScaleDimensions() const
{
    return scaling.Dimensions();
}

void FormBase::SetAutoScaleDimensions(QSizeF dimensions)
{
    scaling.SetDimensions(dimensions);
}

bool FormBase::ShowInTaskbar() const
{
    return showInTaskbar;
}

void FormBase::SetShowInTaskbar(bool show)
{
    showInTaskbar = show;
    // Tool windows are the ones window managers keep out of the taskbar. The window type is
    // replaced whole: Qt::Tool shares its bits with Qt::Window, so clearing it alone would turn a
    // form that has a parent into a child widget.
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | (show ? Qt::Window : Qt::Tool));
}

FormStartPosition FormBase::StartPosition() const
{
    return startPosition;
}

void FormBase::SetStartPosition(FormStartPosition position)
{
    startPosition = position;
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
        const QSizeF factor = scaling.Factor(this);
        if (!DesignScaling::IsIdentity(factor)) {
            DesignScaling::ScaleChildren(this, factor);
            resize(qRound(width() * factor.width()), qRound(height() * factor.height()));
        }
        PlaceAtStart();
    }
    QWidget::showEvent(event);
    if (first)
        ExceptionGuard::Run([this] { OnShown(); }, this);
}

void FormBase::closeEvent(QCloseEvent* event)
{
    if (RunClosingStep())
        QWidget::closeEvent(event);
    else
        event->ignore();
}

void FormBase::PlaceAtStart()
{
    if (!screen())
        return;
    FitIntoScreen();
    if (startPosition != FormStartPosition::CenterScreen)
        return;
    const QRect area = screen()->availableGeometry();
    const QSize frame = frameGeometry().size();
    // A form larger than the screen keeps its top left corner on it, so its caption can be reached.
    move(std::max(area.left(), area.center().x() - frame.width() / 2),
         std::max(area.top(), area.center().y() - frame.height() / 2));
}

// A form designed for a larger screen, or for the screen at a smaller scale, opens at what the
// screen has room for, frame included, unless its minimum is larger still.
void FormBase::FitIntoScreen()
{
    const QSize frame = frameGeometry().size() - size();
    // Before the window is mapped its frame is not known: a title bar and borders of the common desktops.
    const QSize assumedFrame = frame.isEmpty() ? QSize(16, 48) : frame;
    const QSize room = screen()->availableGeometry().size() - assumedFrame;
    const QSize fitting = size().boundedTo(room).expandedTo(minimumSize());
    if (fitting != size())
        resize(fitting);
}

bool FormBase::RunClosingStep()
{
    FormClosingEventArgs args;
    bool failed = true;
    ExceptionGuard::Run(
        [this, &args, &failed] {
            OnFormClosing(args);
            failed = false;
        },
        this);
    // A closing step that failed has not agreed to the close: the window stays, and nothing it
    // guards is lost.
    return !failed && !args.Cancel;
}

} // namespace Quintrel::Windows::Forms
