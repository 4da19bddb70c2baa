// SPDX-License-Identifier: MIT

#pragma once

#include "DownloadManager.h"
#include "ProgressDetail.h"

#include "Core/DownloadProgressChangedEventArgs.h"
#include "Core/Downloads/DownloadResult.h"
#include "Core/Downloads/DownloadRun.h"
#include "Core/Sources/IStreamSource.h"
#include "Core/Sources/StreamOffers.h"
#include "Core/Sources/YtDlp/YtDlpExecutable.h"
#include "Core/Sources/YtDlp/YtDlpLookup.h"
#include "Core/TransferClient.h"
#include "Host/Platform/MessageBoxIcon.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QNetworkCookieJar;

namespace Quintrel::VideoDownload::Core {
class FileClaim;
}

namespace Quintrel::VideoDownload::Presentation {

class DownloadPanel;
class DownloadTask;

// One download, from the address the user pasted to the finished file: it looks the video up
// through the chosen stream source, lets the user choose stream and file in one save dialog, and
// starts the transfer with a progress window of its own. What follows the start runs in a
// Core::DownloadRun, whose steps and result the job shows in the window and in messages. A job
// serves one start request; once its transfer runs, its task keeps it.
// Create jobs with std::make_shared: the run's signals hold the job while it runs.
class VideoDownloader : public QObject, public std::enable_shared_from_this<VideoDownloader> {
    Q_OBJECT
public:
    VideoDownloader();
    ~VideoDownloader() override;

    // One cookie jar for the whole process, made on first use; no transfer is given it.
    static const std::shared_ptr<QNetworkCookieJar>& SharedCookies();
    // The tasks whose download runs, in the order they were started.
    static DownloadManager& ActiveTasks();

    bool AudioMode = false;
    QString TempPath;
    QString title;
    std::optional<QString> TargetPath;
    QPointer<Core::TransferClient> Client;
    QPointer<DownloadPanel> Panel;
    // How long a yt-dlp lookup may run before it is ended as failed.
    int YtDlpLookupMilliseconds = Core::YtDlpLookup::TimeoutMilliseconds;

    // True when the transfer was started; every failure before that is shown and gives false.
    bool Download(QString address);
    // Cancels the running download; its end then cleans up. Nothing without a download.
    void Cancel();
    // The canonical watch page of a pasted address, as far as its form is known.
    QString NormalizeAddress(QString address) const;
    // Looks the video up through the chosen source and takes what it offers in the job's mode.
    // Throws on failure (a video without a stream for the mode among them), UserCancelException
    // when the user cancels the wait.
    void LoadVideoInfo(const QString& address);
    // The save dialog's filter entry of a format code in a mode, or the empty text.
    static QString GetFormatFilter(std::uint8_t itag, bool audio);
    // The files the running download writes: the target behind its links and the download.
    std::vector<QString> FilesWritten() const;

signals:
    void ProgressChanged(Quintrel::VideoDownload::Presentation::VideoDownloader* sender,
                         const Quintrel::VideoDownload::Core::DownloadProgressChangedEventArgs& e);

protected:
    virtual void OnProgressChanged(const Core::DownloadProgressChangedEventArgs& e);

private:
    QWidget* Owner() const;
    // The 1-based filter entry the user confirmed, or 0; sets TargetPath.
    int ChooseTargetFile();
    // Runs a step of the start request; false when it failed (which is shown) or was cancelled.
    bool Attempt(const std::function<void()>& step) const;
    // The source the StreamSource setting names; throws when yt-dlp is the chosen source and none
    // is found, UserCancelException when the user stops the search.
    std::shared_ptr<const Core::IStreamSource> ChosenSource() const;
    std::optional<Core::YtDlpExecutable> FoundYtDlp() const;
    // False when the source refused the address, which is shown.
    bool Accept(QString& address) const;
    void RequireNoOtherDownloadWrites() const;
    bool StartChosen();
    bool StartTransfer(const Core::StreamOffer& offer);
    void AttachTask();
    // The job follows its run until the end, which hands the run back to the event loop.
    void Follow(Core::DownloadRun* started);

    void OnTransferProgress(const Core::DownloadProgressChangedEventArgs& e);
    void OnStepChanged(Core::DownloadRun::Step step);
    void OnRunEnded(const Core::DownloadResult& result);
    void CompleteTask();
    bool WindowIsActive() const;

    void FailToStart(const std::exception_ptr& failure);
    void RemoveFromActiveTasks();
    void EndTask();
    // Once the transfer has started, the job speaks through message boxes with the product's name.
    void Tell(const QString& text, Platform::MessageBoxIcon icon) const;
    QString UserFileName() const;

    std::shared_ptr<const Core::IStreamSource> source;
    std::shared_ptr<const Core::ISourceVideo> service;
    Core::StreamOffers offers;
    // The stream the user chose in the save dialog.
    Core::StreamOffer chosenOffer;
    // The files of the download, until its run takes them.
    std::unique_ptr<Core::FileClaim> claim;
    QPointer<Core::DownloadRun> run;
    std::weak_ptr<DownloadTask> downloadTask;
    ProgressDetail progressDetail;
};

} // namespace Quintrel::VideoDownload::Presentation
