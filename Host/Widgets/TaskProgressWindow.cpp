// SPDX-License-Identifier: MIT

#include "TaskProgressWindow.h"

#include "TaskSession.h"

#include "Host/Forms/ExceptionGuard.h"
#include "Host/Platform/Application.h"
#include "Host/Platform/PlainMessageBox.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace Quintrel::Windows::Forms::Widgets {

namespace {

// Shows a task's progress and turns the user's wish to stop into a cancel of its session. The
// Cancel button and a closing form both end in CancelIfRunning, which acts only while the task is
// neither completed, dismissed nor already cancelled. Complete and Dismiss set their flag before
// they touch the window, so that a close that follows cancels nothing. The window shares ownership
// of the session it is given.
constexpr QSize DesignSize(420, 215);
constexpr int Margin = 12;
// 420 - 2 * 12 = 396, so the rows end at x 408.
constexpr int ContentWidth = DesignSize.width() - 2 * Margin;
constexpr QRect HeaderRect(Margin, 12, ContentWidth, 24);
constexpr QRect ProgressRect(Margin, 48, ContentWidth, 23);
constexpr QRect DetailRect(Margin, 80, ContentWidth, 17);
// Cancel stands where the subclass's rightmost button appears on completion; Close to the left
// of the subclass's buttons, in the same row.
constexpr QRect CancelRect(332, 176, 75, 25);
// Ends at x 227, 15 short of the subclass's area, which starts at 242.
constexpr QRect CloseRect(152, 176, 75, 25);

QPushButton* NewButton(const QString& text, const QString& name, QRect geometry, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

} // namespace

// Members are built in the order the class declares them, so buttonArea must stay declared before
// the widgets that take it as their parent.
TaskProgressWindow::TaskProgressWindow(QWidget* parent)
    : FormBase(parent)
    , buttonArea(new QWidget(this))
    , header(new QLabel(buttonArea))
    , progress(new QProgressBar(buttonArea))
    , detail(new QLabel(buttonArea))
    , cancelButton(NewButton(tr("Cancel"), QStringLiteral("cancelButton"), CancelRect, buttonArea))
    , closeButton(NewButton(tr("Close"), QStringLiteral("closeButton"), CloseRect, buttonArea))
{
    buttonArea->setObjectName(QStringLiteral("buttonArea"));
    // The layout sizes only buttonArea; its children have no layout and keep their fixed
    // rectangles when the window is resized.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buttonArea);

    // Header and detail may name what the task works on, which is text, never markup.
    header->setObjectName(QStringLiteral("header"));
    header->setTextFormat(Qt::PlainText);
    header->setGeometry(HeaderRect);
    QFont headerFont = header->font();
    headerFont.setBold(true);
    header->setFont(headerFont);

    progress->setObjectName(QStringLiteral("progress"));
    progress->setGeometry(ProgressRect);
    progress->setRange(0, 100);
    progress->setValue(0);

    detail->setObjectName(QStringLiteral("detail"));
    detail->setTextFormat(Qt::PlainText);
    detail->setGeometry(DetailRect);

    closeButton->hide();
    connect(cancelButton, &QPushButton::clicked, this, &TaskProgressWindow::CancelIfRunning);
    connect(closeButton, &QPushButton::clicked, this, &TaskProgressWindow::close);
    resize(DesignSize);
}

void TaskProgressWindow::SetCaption(const QString& text)
{
    // Qt takes "[*]" for the place of the window's modified mark and leaves it out; it shows a
    // doubled one as one.
    setWindowTitle(QString(text).replace(QLatin1String("[*]"), QLatin1String("[*][*]")));
}

QString TaskProgressWindow::Header() const
{
    return header->text();
}

void TaskProgressWindow::SetHeader(const QString& text)
{
    header->setText(text);
}

void TaskProgressWindow::SetProgress(int percent)
{
    // QProgressBar ignores a value outside its range, so 120 would leave the bar where it was;
    // TaskSession clamps before it calls this.
    progress->setValue(percent);
}

void TaskProgressWindow::SetDetail(const QString& text)
{
    detail->setText(text);
}

QWidget* TaskProgressWindow::ButtonArea() const
{
    return buttonArea;
}

const std::shared_ptr<TaskSession>& TaskProgressWindow::Session() const
{
    return session;
}

void TaskProgressWindow::SetSession(std::shared_ptr<TaskSession> newSession)
{
    session = std::move(newSession);
}

void TaskProgressWindow::Complete()
{
    // A second call changes nothing, so OnCompleted runs at most once.
    if (completed)
        return;
    completed = true;
    progress->setValue(progress->maximum());
    header->setText(tr("Completed"));
    cancelButton->hide();
    closeButton->show();
    OnCompleted();
}

bool TaskProgressWindow::IsCompleted() const
{
    return completed;
}

void TaskProgressWindow::Dismiss()
{
    dismissed = true;
    close();
}

void TaskProgressWindow::OnCompleted()
{
}

QString TaskProgressWindow::CancelQuestion() const
{
    return QString();
}

void TaskProgressWindow::OnFormClosing(FormClosingEventArgs& e)
{
    FormBase::OnFormClosing(e);
    if (e.Cancel)
        return;
    if (IsRunning() && !ConfirmCancel()) {
        e.Cancel = true;
        return;
    }
    CancelIfRunning();
}

bool TaskProgressWindow::IsRunning() const
{
    return !completed && !dismissed && session && !session->IsCancelled();
}

// No by default: yes loses what the task has done so far. A task that ended while the question
// stood lets the window close whatever the answer.
bool TaskProgressWindow::ConfirmCancel()
{
    const QString question = CancelQuestion();
    if (question.isEmpty())
        return true;
    const bool yes = Platform::PlainMessageBox::Exec(QMessageBox::Question, Platform::Application::ProductName(),
                                                     question, QMessageBox::Yes | QMessageBox::No, this, QString(),
                                                     QString(), QMessageBox::No)
                     == QMessageBox::Yes;
    return yes || dismissed;
}

void TaskProgressWindow::CancelIfRunning()
{
    if (!IsRunning())
        return;
    cancelButton->setEnabled(false);
    // The task may dismiss this window, and let go of itself, while it cancels.
    const std::shared_ptr<TaskSession> running = session;
    ExceptionGuard::Run([&running] { running->Cancel(); }, this);
}

} // namespace Quintrel::Windows::Forms::Widgets
