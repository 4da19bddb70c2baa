// SPDX-License-Identifier: MIT

#include "DownloadTask.h"

#include "DownloadProgressWindow.h"
#include "VideoDownloader.h"

#include "Host/Forms/MessageDisplay.h"
#include "Host/Shell/DesktopOpener.h"
#include "Host/Shell/ExplorerService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace Quintrel::VideoDownload::Presentation {

using Windows::Forms::MessageDisplay;

DownloadProgressWindow* DownloadTask::ProgressWindow() const
{
    return qobject_cast<DownloadProgressWindow*>(Window());
}

void DownloadTask::SetProgressWindow(DownloadProgressWindow* progressWindow)
{
    SetWindow(progressWindow);
}

void DownloadTask::Cancel()
{
    // The session is cancelled first, then the transfer; a task that has no job yet ends with the
    // first step.
    TaskSession::Cancel();
    if (Downloader)
        Downloader->Cancel();
}

void DownloadTask::ShowInFolder()
{
    // Until a target has been chosen there is nothing to show, and the call is silently ignored.
    // Otherwise the task's window serves as the owner of any message.
    if (Downloader && Downloader->TargetPath)
        ShowInFolder(*Downloader->TargetPath, Window());
}

void DownloadTask::View()
{
    if (Downloader && Downloader->TargetPath)
        View(*Downloader->TargetPath, Window());
}

namespace {

// The outcome arrives later, when the owner may be gone; without one, the application waits for it.
QObject* ContextOf(QWidget* owner)
{
    // The cast gives both branches one type, as QWidget and QCoreApplication pointers do not
    // convert to each other.
    return owner ? static_cast<QObject*>(owner) : QCoreApplication::instance();
}

} // namespace

void DownloadTask::ShowInFolder(const QString& path, QWidget* owner)
{
    // The answer may come after this call has returned, so the path is copied into the callback
    // and the owner is held in a QPointer. That turns null when the widget is destroyed, and the
    // message is then shown without an owner instead of through a dangling pointer. Success needs
    // no message.
    Win32::ExplorerService::RevealFile(path, ContextOf(owner), [path, owner = QPointer<QWidget>(owner)](bool shown) {
        if (!shown)
            MessageDisplay::ShowMessage(tr("Neither a file manager nor any other program could be started to "
                                           "show the folder of \"%1\".")
                                            .arg(QDir::toNativeSeparators(path)),
                                        std::nullopt, owner);
    });
}

void DownloadTask::View(const QString& path, QWidget* owner)
{
    // The desktop's opener would report a file that is gone only as a failure of its own.
    if (!QFileInfo(path).isFile()) {
        MessageDisplay::ShowMessage(tr("The file \"%1\" is not there any more. It may have been moved or "
                                       "deleted.")
                                        .arg(QDir::toNativeSeparators(path)),
                                    std::nullopt, owner);
        // Stops before the opener is asked, so that one lost file does not lead to two messages.
        return;
    }
    // The check above covers only this moment: a file that goes between it and the opening is left
    // to the opener's answer, and so is a type no program handles. The captures follow the same
    // rule as in ShowInFolder().
    Win32::DesktopOpener::Open(path, ContextOf(owner), [path, owner = QPointer<QWidget>(owner)](bool opened) {
        if (!opened)
            MessageDisplay::ShowMessage(tr("No program could open \"%1\". "
                                           "Open it from the file browser with a program of your choice.")
                                            .arg(QDir::toNativeSeparators(path)),
                                        std::nullopt, owner);
    });
}

} // namespace Quintrel::VideoDownload::Presentation
