// SPDX-License-Identifier: MIT

#pragma once

#include "Host/Widgets/TaskSession.h"

#include <QCoreApplication>
#include <memory>

namespace Quintrel::VideoDownload::Presentation {

class DownloadProgressWindow;
class VideoDownloader;

// A running or finished download as the user sees it in its own progress window. The task keeps
// its job alive while the window is open; cancelling the task cancels the job's transfer.
class DownloadTask : public Windows::Forms::Widgets::TaskSession {
    Q_DECLARE_TR_FUNCTIONS(DownloadTask)

public:
    DownloadTask() = default;

    std::shared_ptr<VideoDownloader> Downloader;

    // The task's window when it is a download window, otherwise null.
    DownloadProgressWindow* ProgressWindow() const;
    void SetProgressWindow(DownloadProgressWindow* progressWindow);

    void Cancel() override;

    // Shows the chosen file selected in the file browser, and tells the user when nothing could.
    void ShowInFolder();
    // Opens the chosen file with the program the desktop associates with its type, and tells the
    // user when it cannot: the file is gone, or nothing opens it (which may be known only later).
    void View();

    // The same for a file whose window may be gone (a notification's actions); owner may be null.
    static void ShowInFolder(const QString& path, QWidget* owner);
    static void View(const QString& path, QWidget* owner);
};

} // namespace Quintrel::VideoDownload::Presentation
