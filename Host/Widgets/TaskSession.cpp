// SPDX-License-Identifier: MIT

#include "TaskSession.h"

#include "TaskProgressWindow.h"

#include <algorithm>

namespace Quintrel::Windows::Forms::Widgets {

void TaskSession::AttachWindow(TaskProgressWindow* newWindow, QWidget* owner)
{
    SetWindow(newWindow);
    newWindow->SetSession(shared_from_this());
    // Keeps the window a window of its own (with its taskbar setting) while the owner holds it.
    newWindow->setParent(owner, newWindow->windowFlags());
    newWindow->setAttribute(Qt::WA_DeleteOnClose);
    newWindow->show();
}

TaskProgressWindow* TaskSession::Window() const
{
    return window;
}

void TaskSession::SetWindow(TaskProgressWindow* newWindow)
{
    window = newWindow;
}

void TaskSession::ReportProgress(int percent)
{
    if (window)
        window->SetProgress(std::clamp(percent, 0, 100));
}

void TaskSession::ReportDetail(const QString& detail)
{
    if (window)
        window->SetDetail(detail);
}

void TaskSession::Dismiss()
{
    if (window)
        window->Dismiss();
}

void TaskSession::Cancel()
{
    cancelled = true;
}

bool TaskSession::IsCancelled() const
{
    return cancelled;
}

} // namespace Quintrel::Windows::Forms::Widgets
