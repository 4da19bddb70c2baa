// SPDX-License-Identifier: MIT

#include "DownloadProgressWindow.h"

#include "DownloadTask.h"

#include "VideoDownloader.h"

#include "Host/Forms/ExceptionGuard.h"

#include <QEvent>
#include <QProgressBar>
#include <QShortcut>

namespace Quintrel::VideoDownload::Presentation {

using Windows::Forms::ExceptionGuard;

namespace {

// Adds Open and Folder buttons to the base progress window and forwards their clicks to the
// download task. Both start hidden and the Escape shortcut starts disabled; OnCompleted brings
// them into use. The task is not stored here: SetTask hands it to the base as its session, and
// Task casts that session back on each use. A change of window title also renames the progress bar
// for screen readers.
constexpr int ButtonRow = 176;
constexpr QSize ButtonSize(75, 25);
// Folder is 75 wide and covers x 242 to 316, which leaves a gap of 15 before Open at 332.
constexpr int FolderButtonX = 242;
constexpr int ViewButtonX = 332;

} // namespace

DownloadProgressWindow::DownloadProgressWindow()
    : viewButton(NewButton(QStringLiteral("viewButton"), tr("Open"), ViewButtonX))
    , folderButton(NewButton(QStringLiteral("folderButton"), tr("Folder"), FolderButtonX))
    , closeOnEscape(new QShortcut(QKeySequence(Qt::Key_Escape), this))
{
    viewButton->setAccessibleName(tr("Open the downloaded file"));
    viewButton->setToolTip(viewButton->accessibleName());
    folderButton->setAccessibleName(tr("Show the downloaded file in its folder"));
    folderButton->setToolTip(folderButton->accessibleName());
    // The task is looked up at the click, not captured, so the button follows the current session
    // and does nothing when that is no download task.
    connect(viewButton, &QPushButton::clicked, this, ExceptionGuard::Guarded([this] {
                if (DownloadTask* task = Task())
                    task->View();
            }));
    connect(folderButton, &QPushButton::clicked, this, ExceptionGuard::Guarded([this] {
                if (DownloadTask* task = Task())
                    task->ShowInFolder();
            }));
    // Only a finished download's window closes on Escape: a running one would cancel its download.
    closeOnEscape->setEnabled(false);
    connect(closeOnEscape, &QShortcut::activated, this, &QWidget::close);
    SetAccessibleRole(QAccessible::Dialog);
    SetShowInTaskbar(true);
    SetAutoScaleMode(Windows::Forms::AutoScaleMode::Font);
    SetAutoScaleDimensions({6, 13});
}

QPushButton* DownloadProgressWindow::NewButton(const QString& name, const QString& text, int x)
{
    auto* button = new QPushButton(text, ButtonArea());
    button->setObjectName(name);
    button->setGeometry(QRect(QPoint(x, ButtonRow), ButtonSize));
    button->hide();
    return button;
}

// The cast yields null both when no session is set and when it is of another type, so callers must
// test the result. The pointer carries no ownership; the session's shared_ptr does.
DownloadTask* DownloadProgressWindow::Task() const
{
    return dynamic_cast<DownloadTask*>(Session().get());
}

void DownloadProgressWindow::SetTask(const std::shared_ptr<DownloadTask>& task)
{
    SetSession(task);
}

void DownloadProgressWindow::OnCompleted()
{
    TaskProgressWindow::OnCompleted();
    folderButton->show();
    viewButton->show();
    // Left to right as they stand: Close, Folder, Open.
    if (auto* baseCloseButton = findChild<QPushButton*>(QStringLiteral("closeButton"))) {
        // Each call only places its second widget after its first, so the two pairs must run in
        // this order to form one chain.
        setTabOrder(baseCloseButton, folderButton);
        setTabOrder(folderButton, viewButton);
    }
    viewButton->setFocus();
    closeOnEscape->setEnabled(true);
}

void DownloadProgressWindow::changeEvent(QEvent* event)
{
    TaskProgressWindow::changeEvent(event);
    // The job titles the window once it is attached, after the task knows its job.
    if (event->type() == QEvent::WindowTitleChange)
        NameProgressAfterDownload();
}

void DownloadProgressWindow::NameProgressAfterDownload()
{
    DownloadTask* task = Task();
    auto* progressBar = findChild<QProgressBar*>(QStringLiteral("progress"));
    // If the task, its downloader or the bar is missing, the bar keeps its present name until the
    // next title change.
    if (task && task->Downloader && progressBar)
        progressBar->setAccessibleName(tr("Progress of %1").arg(task->Downloader->title));
}

} // namespace Quintrel::VideoDownload::Presentation
