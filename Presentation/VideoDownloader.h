// SPDX-License-Identifier: MIT

#pragma once

#include "Core/AsyncCompletedEventArgs.h"
#include "Core/DownloadProgressChangedEventArgs.h"
#include "Core/Sources/IStreamSource.h"
#include "Core/Sources/StreamOffers.h"
#include "Core/Sources/YtDlp/YtDlpExecutable.h"
#include "Core/Sources/YtDlp/YtDlpLookup.h"
#include "Core/TransferClient.h"
#include "Host/Platform/MessageBoxIcon.h"
#include "OwnedFile.h"
#include "ProgressDetail.h"
#include "RunningDownloads.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QNetworkCookieJar;

namespace Quintrel::VideoDownload::Presentation {

class DownloadPanel;
class DownloadTask;

// One download, from the address the user pasted to the finished file: it looks the video up
// through the chosen stream source (the video service's classic interface, or yt-dlp),
// lets the user choose stream and file in one save dialog, transfers the stream in the background
// with a progress window of its own and, in audio mode, takes the audio track out of the
// downloaded FLV file. A job serves one start request; once its transfer runs, its task keeps it.
// Create jobs with std::make_shared: the transfer's completion holds the job while it runs.
class VideoDownloader : public QObject, public std::enable_shared_from_this<VideoDownloader> {
    Q_OBJECT
public:
    VideoDownloader() = default;
    ~VideoDownloader() override;

    // One cookie jar for the whole process, made on first use; no transfer is given it.
    static const std::shared_ptr<QNetworkCookieJar>& SharedCookies();
    // The tasks whose transfer runs, in the order they were started.
    static RunningDownloads& ActiveTasks();
    // Lets go of the process-wide state before the application object goes.
    static void ReleaseSharedState();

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
    // Cancels the running transfer; its completion then cleans up. Nothing without a transfer.
    void Cancel();
    // The canonical watch page of a pasted address, as far as its form is known.
    QString NormalizeAddress(QString address) const;
    // Looks the video up through the chosen source and takes what it offers in the job's mode.
    // Throws on failure (a video without a stream for the mode among them), UserCancelException
    // when the user cancels the wait.
    void LoadVideoInfo(const QString& address);
    // The save dialog's filter entry of a format code in a mode, or the empty text.
    static QString GetFormatFilter(std::uint8_t itag, bool audio);
    // The files the running transfer writes: the target behind its links and the download.
    std::vector<QString> FilesWritten() const;

signals:
    void ProgressChanged(Quintrel::VideoDownload::Presentation::VideoDownloader* sender,
                         const Quintrel::VideoDownload::Core::DownloadProgressChangedEventArgs& e);

protected:
    virtual void OnProgressChanged(const Core::DownloadProgressChangedEventArgs& e);

private:
    struct ExtractionOutcome {
        bool wroteAudio = false;
        QStringList warnings;
        std::optional<QString> failure;
    };

    QWidget* Owner() const;
    // The 1-based filter entry the user confirmed, or 0; sets TargetPath.
    int ChooseTargetFile(const QString& filter, int preselected, const QString& defaultExtension,
                         const QString& pageAddress);
    // Runs a step of the start request; false when it failed (which is shown) or was cancelled.
    bool Attempt(const std::function<void()>& step) const;
    // The source the StreamSource setting names; throws when yt-dlp is the chosen source and none
    // is found, UserCancelException when the user stops the search.
    std::shared_ptr<const Core::IStreamSource> ChosenSource() const;
    std::optional<Core::YtDlpExecutable> FoundYtDlp() const;
    // False when the source refused the address, which is shown.
    bool Accept(QString& address) const;
    bool PrepareFiles();
    void ClaimFiles();
    void RequireNoOtherDownloadWrites() const;
    void MakePlaceholder();
    bool StartTransfer(const std::function<void()>& startClient);
    void StartClient(const Core::StreamOffer& offer);
    // The job follows the client until its completion, which hands the client back to the event loop.
    void Follow(Core::TransferClient* client);

    void OnTransferProgress(const Core::DownloadProgressChangedEventArgs& e);
    void OnTransferCompleted(const Core::AsyncCompletedEventArgs& e);
    void FinishTransfer();
    void FinishAudio();
    // Never throws: a failure comes back as the message that tells it.
    ExtractionOutcome ExtractAudio(const QString& downloadedFile);
    bool ProvideOutputPath(std::string& proposed);
    void CompleteTask();

    // The one way a failure is told: the download's files go and its window closes first, so
    // that the message never stands beside a window or a file that says otherwise.
    void Fail(const QString& text, Platform::MessageBoxIcon icon);
    void FailToStart(const std::exception_ptr& failure);
    void DeleteOwnedFiles();
    void RemoveFromActiveTasks();
    void EndTask();
    void Tell(const QString& text, Platform::MessageBoxIcon icon) const;
    QString ErrorPrefix() const;
    QString UserFileName() const;
    QString UserMessage(const std::exception& failure) const;

    std::shared_ptr<const Core::IStreamSource> source;
    std::shared_ptr<const Core::ISourceVideo> service;
    Core::StreamOffers offers;
    // The download is an FLV file whose audio track goes into the target; else it becomes the target.
    bool extractsAudio = false;
    // The client puts its finished download in the place of the file it was given (yt-dlp's).
    bool clientReplacesFile = false;
    // The file behind TargetPath's links, which the download writes or replaces.
    QString writtenTarget;
    OwnedFile download;
    OwnedFile placeholder;
    bool transferStarted = false;
    std::weak_ptr<DownloadTask> downloadTask;
    ProgressDetail progressDetail;
};

} // namespace Quintrel::VideoDownload::Presentation
