#include "DownloadProgressWindow.h"

#include "DownloadTask.h"

#include "Host/Forms/ExceptionGuard.h"

namespace Quintrel::VideoDownload::Presentation {

using Windows::Forms::ExceptionGuard;

namespace {

constexpr int ButtonRow = 176;
constexpr QSize ButtonSize(75, 25);
constexpr int FolderButtonX = 242;
constexpr int ViewButtonX = 332;

} // namespace

DownloadProgressWindow::DownloadProgressWindow()
    : viewButton(NewButton(QStringLiteral("viewButton"), tr("Open"), ViewButtonX))
    , folderButton(NewButton(QStringLiteral("folderButton"), tr("Folder"), FolderButtonX))
{
    viewButton->setAccessibleName(tr("Open the downloaded file"));
    viewButton->setToolTip(viewButton->accessibleName());
    folderButton->setAccessibleName(tr("Show the downloaded file in its folder"));
    folderButton->setToolTip(folderButton->accessibleName());
    connect(viewButton, &QPushButton::clicked, this, ExceptionGuard::Guarded([this] {
                if (DownloadTask* task = Task())
                    task->View();
            }));
    connect(folderButton, &QPushButton::clicked, this, ExceptionGuard::Guarded([this] {
                if (DownloadTask* task = Task())
                    task->ShowInFolder();
            }));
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
}

} // namespace Quintrel::VideoDownload::Presentation
