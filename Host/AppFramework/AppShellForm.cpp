// SPDX-License-Identifier: MIT

#include "AppShellForm.h"

#include "PendingNotices.h"

#include <QCloseEvent>
#include <QCoreApplication>

namespace Quintrel::AppFramework {

// Ties a window's closing step to the quitting of the application. The event filter sees Quit
// before the application does and asks AgreeToQuit, which runs the step for a visible window and
// blocks the quit when it is refused. closeAgreed remembers the consent, so that closeEvent
// accepts without going through the base class; showing the window again clears it.
AppShellForm::AppShellForm(const ViewModelAttribute& viewModelType, QWidget* parent)
    : ViewModelForm<FormViewModel>(viewModelType, parent)
    , shellLayout(new Windows::Forms::DockLayout(this))
{
    setAttribute(Qt::WA_QuitOnClose);
    // Qt closes the windows of a quitting application in no fixed order; the filter lets this
    // window answer first.
    QCoreApplication::instance()->installEventFilter(this);
}

Windows::Forms::DockLayout* AppShellForm::ShellLayout() const
{
    return shellLayout;
}

bool AppShellForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit && !AgreeToQuit()) {
        // Ignoring the event marks the quit as refused, and returning true keeps it from the
        // application.
        event->ignore();
        return true;
    }
    return ViewModelForm<FormViewModel>::eventFilter(watched, event);
}

bool AppShellForm::AgreeToQuit()
{
    if (!isVisible() || closeAgreed)
        return true;
    if (!RunClosingStep())
        return false;
    // Set before close(), which calls closeEvent at once and relies on the flag.
    closeAgreed = true;
    close();
    return true;
}

void AppShellForm::OnShown()
{
    ViewModelForm<FormViewModel>::OnShown();
    PendingNotices::ShellShown(this);
}

void AppShellForm::showEvent(QShowEvent* event)
{
    closeAgreed = false;
    ViewModelForm<FormViewModel>::showEvent(event);
}

void AppShellForm::closeEvent(QCloseEvent* event)
{
    if (closeAgreed)
        event->accept();
    else
        ViewModelForm<FormViewModel>::closeEvent(event);
}

} // namespace Quintrel::AppFramework
