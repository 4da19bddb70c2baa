// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>
#include <QString>

#include <memory>

class QWidget;

namespace Quintrel::Windows::Forms::Widgets {

class TaskProgressWindow;

// A task the user watches in its own progress window. Tasks are held by shared_ptr (make_shared):
// the window holds its task while it is open, the task holds its window weakly, so a task lives
// as long as its window unless something else keeps it.
class TaskSession : public std::enable_shared_from_this<TaskSession> {
public:
    virtual ~TaskSession() = default;

    // Links task and window and shows the window non-modally, owned by owner (may be null); the
    // window is deleted when it closes.
    void AttachWindow(TaskProgressWindow* window, QWidget* owner);
    // The task's window; null before it is attached or once it is gone.
    TaskProgressWindow* Window() const;
    void SetWindow(TaskProgressWindow* window);

    // Percentage done; values outside 0..100 are clamped.
    void ReportProgress(int percent);
    // The line under the progress, such as the amount done and the time left.
    void ReportDetail(const QString& detail);
    // Closes the window without cancelling the task.
    void Dismiss();

    // Called when the user cancels the task. Overrides call this first, then stop their work.
    virtual void Cancel();
    bool IsCancelled() const;

private:
    QPointer<TaskProgressWindow> window;
    bool cancelled = false;
};

} // namespace Quintrel::Windows::Forms::Widgets
