#include "DownloadTask.h"

#include "DownloadProgressWindow.h"
#include "VideoDownloader.h"

#include "Host/Forms/MessageDisplay.h"
#include "Host/Shell/ExplorerService.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace Quintrel::VideoDownload::Presentation {

using Windows::Forms::MessageDisplay;

DownloadProgressWindow* DownloadTask::ProgressWindow() const
{
    return qobject_cast<DownloadProgressWindow*>(Window());
}

void DownloadTask::SetProgressWindow(DownloadProgressWindow* window)
{
    SetWindow(window);
}

void DownloadTask::Cancel()
{
    TaskSession::Cancel();
    if (Downloader)
        Downloader->Cancel();
}

void DownloadTask::ShowInFolder()
{
    if (Downloader && Downloader->TargetPath)
        Win32::ExplorerService::RevealFile(*Downloader->TargetPath);
}

void DownloadTask::View()
{
    if (!Downloader || !Downloader->TargetPath)
        return;
    const QString path = *Downloader->TargetPath;
    // The desktop reports success as soon as it has started an opener, so a file that is gone must
    // be caught here.
    if (!QFileInfo(path).isFile()) {
        MessageDisplay::ShowMessage(tr("The file \"%1\" is not there any more. It may have been moved or "
                                       "deleted.").arg(path),
                                    std::nullopt, Window());
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        MessageDisplay::ShowMessage(tr("No program could be started to open \"%1\". Open it from the file "
                                       "browser with a program of your choice.").arg(path),
                                    std::nullopt, Window());
}

} // namespace Quintrel::VideoDownload::Presentation
