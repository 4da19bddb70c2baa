// SPDX-License-Identifier: MIT

#include "DownloadProgressWindow.h"

#include "DownloadTask.h"
#include "ProgressDetail.h"
#include "VideoDownloader.h"

#include "Host/Forms/ExceptionGuard.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QShortcut>

namespace Quintrel::VideoDownload::Presentation {

using Windows::Forms::ExceptionGuard;

namespace {

// Places are in the unscaled layout, for the 6 by 13 font cell set in the constructor. Folder
// reaches from 242 to 317 and Open starts at 332, a gap of 15; Open ends at 407, just within the
// saved-file label's right edge at 408. The label's bottom, 104 + 64 = 168, leaves 8 above the
// button row, so moving one of these values means checking the others.
constexpr int ButtonRow = 176;
constexpr QSize ButtonSize(75, 25);
constexpr int FolderButtonX = 242;
constexpr int ViewButtonX = 332;
// Between the detail line and the buttons: three lines of the file written.
constexpr QRect SavedFileRect(12, 104, 396, 64);

} // namespace

DownloadProgressWindow::DownloadProgressWindow()
    : viewButton(NewButton(QStringLiteral("viewButton"), tr("Open"), ViewButtonX))
    , folderButton(NewButton(QStringLiteral("folderButton"), tr("Folder"), FolderButtonX))
    , savedFile(new QLabel(ButtonArea()))
{
    savedFile->setObjectName(QStringLiteral("savedFile"));
    // File names may hold characters such as < or &, which automatic detection could take for
    // markup.
    savedFile->setTextFormat(Qt::PlainText);
    savedFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
    savedFile->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    savedFile->setGeometry(SavedFileRect);
    savedFile->hide();
    viewButton->setAccessibleName(tr("Open the downloaded file"));
    viewButton->setToolTip(viewButton->accessibleName());
    folderButton->setAccessibleName(tr("Show the downloaded file in its folder"));
    folderButton->setToolTip(folderButton->accessibleName());
    // The task is looked up at the click, not captured here: the constructor runs before SetTask()
    // can attach one. Without a download task the press does nothing.
    connect(viewButton, &QPushButton::clicked, this, ExceptionGuard::Guarded([this] {
                if (DownloadTask* task = Task())
                    task->View();
            }));
    connect(folderButton, &QPushButton::clicked, this, ExceptionGuard::Guarded([this] {
                if (DownloadTask* task = Task())
                    task->ShowInFolder();
            }));
    // A running download's window asks before it closes (CancelQuestion).
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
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
    // Hidden until OnCompleted(), since there is no finished file to open or show before that.
    button->hide();
    return button;
}

DownloadTask* DownloadProgressWindow::Task() const
{
    // DownloadTask has no Q_OBJECT, so qobject_cast cannot be used. The cast gives null for a
    // missing session as well as for one of another type, so callers need just one check.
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
        // Each call links one pair, so the chain is built from the left: the second call continues
        // from the button that the first one placed.
        setTabOrder(baseCloseButton, folderButton);
        setTabOrder(folderButton, viewButton);
    }
    // With the focus here, the keyboard can open the file at once.
    viewButton->setFocus();
    NameSavedFile();
}

QString DownloadProgressWindow::CancelQuestion() const
{
    const DownloadTask* task = Task();
    // Without a task or a job the title stays empty and the question shows an empty pair of
    // quotes.
    const QString title = task && task->Downloader ? task->Downloader->title : QString();
    return tr("Cancel the download of \"%1\"?\nWhat has been downloaded so far is deleted.").arg(title);
}

// What the transfer counted is not always what was saved: in audio mode the stream's audio is a
// file of its own, smaller than the stream.
void DownloadProgressWindow::NameSavedFile()
{
    const DownloadTask* task = Task();
    // With no target known, the label stays hidden and the detail line keeps its last text.
    if (!task || !task->Downloader || !task->Downloader->TargetPath)
        return;
    // The size comes from the disk, not from the transfer; QFileInfo gives 0 for a file that no
    // longer exists.
    const QFileInfo file(*task->Downloader->TargetPath);
    const QStringList lines{tr("File: %1").arg(file.fileName()),
                            tr("Folder: %1").arg(QDir::toNativeSeparators(file.absolutePath())),
                            tr("Size: %1").arg(ProgressDetail::Size(static_cast<double>(file.size())))};
    QStringList elided;
    // Each line is shortened by itself before joining, so a long folder cannot push out the size.
    // Cutting in the middle keeps the start of the line and the file's extension; the tooltip and
    // the accessible name carry the full lines.
    for (const QString& line : lines)
        elided << savedFile->fontMetrics().elidedText(line, Qt::ElideMiddle, savedFile->width());
    savedFile->setText(elided.join(QLatin1Char('\n')));
    savedFile->setToolTip(lines.join(QLatin1Char('\n')));
    savedFile->setAccessibleName(lines.join(QLatin1Char('\n')));
    SetDetail(QString());
    savedFile->show();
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
    // A title change that comes before the task and its job are attached leaves the bar's name as
    // it was.
    if (task && task->Downloader && progressBar)
        progressBar->setAccessibleName(tr("Progress of %1").arg(task->Downloader->title));
}

} // namespace Quintrel::VideoDownload::Presentation
