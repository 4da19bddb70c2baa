// SPDX-License-Identifier: MIT

#pragma once

#include "Host/Forms/FormBase.h"

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

namespace Quintrel::Windows::Forms::Widgets {

class TaskSession;

// The window of a running task: a header, the progress, a detail line and a Cancel button, laid
// out in design coordinates of a 420 x 215 window. Subclasses put their own buttons into
// ButtonArea() at design coordinates; its bottom row (y 176, 25 high) from x 242 to 407 is theirs.
// Closing the window of a task that is still running cancels the task, once the user has said
// yes to CancelQuestion() where the subclass asks one.
class TaskProgressWindow : public FormBase {
    Q_OBJECT
public:
    explicit TaskProgressWindow(QWidget* parent = nullptr);

    // Sets the window title to text as it is: a "[*]" in it is shown, not taken for the place of
    // the window's modified mark.
    void SetCaption(const QString& text);
    QString Header() const;
    void SetHeader(const QString& header);
    void SetProgress(int percent);
    void SetDetail(const QString& detail);
    // Covers the whole window, so that children are placed in window coordinates.
    QWidget* ButtonArea() const;

    const std::shared_ptr<TaskSession>& Session() const;
    void SetSession(std::shared_ptr<TaskSession> session);

    // Shows the completed state (full progress, a Close button instead of Cancel), then OnCompleted().
    void Complete();
    bool IsCompleted() const;
    // Closes the window without cancelling the task.
    void Dismiss();

protected:
    virtual void OnCompleted();
    // What closing asks while the task runs; empty: closing cancels without a question.
    virtual QString CancelQuestion() const;
    void OnFormClosing(FormClosingEventArgs& e) override;

private:
    bool IsRunning() const;
    bool ConfirmCancel();
    void CancelIfRunning();

    QWidget* buttonArea;
    QLabel* header;
    QProgressBar* progress;
    QLabel* detail;
    QPushButton* cancelButton;
    QPushButton* closeButton;
    std::shared_ptr<TaskSession> session;
    bool completed = false;
    bool dismissed = false;
};

} // namespace Quintrel::Windows::Forms::Widgets
