// SPDX-License-Identifier: MIT

#pragma once

#include "JobDialogAnswers.h"

#include "tests/support/TemporaryFolder.h"
#include "tests/support/VideoServiceProcess.h"
#include "tests/support/WindowLeakCheck.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

namespace Quintrel::VideoDownload::Presentation {
class DownloadPanel;
class DownloadProgressWindow;
class DownloadTask;
class VideoDownloader;
} // namespace Quintrel::VideoDownload::Presentation

namespace Quintrel::VideoDownload::Testing {

// One start request of a job and what it left. Job, task and window are held weakly: the panel
// lets go of its job once the request returns, and from then on only the download keeps them.
struct DownloadRun {
    bool started = false;
    std::weak_ptr<Presentation::VideoDownloader> job;
    std::weak_ptr<Presentation::DownloadTask> task;
    QPointer<Presentation::DownloadProgressWindow> window;
    std::optional<QString> targetPath;
    QString tempPath;
};

// Download jobs against the local video service, owned by a download panel in a window of the
// test, their dialogs answered by the test. The temporary folder is one of the test's own while
// it runs, so that a temporary download left behind shows.
class DownloadJobFixture : public WindowLeakCheck {
protected:
    void SetUp() override;
    void TearDown() override;

    // The page address as a user pastes it.
    static QString PageAddress(const QString& videoId);
    // Hands the video's page address to a fresh job of the panel, as the panel's buttons do;
    // prepare sees the job first.
    DownloadRun Start(const QString& videoId, bool audio,
                      const std::function<void(Presentation::VideoDownloader&)>& prepare = {});
    DownloadRun StartAddress(const QString& address, bool audio,
                             const std::function<void(Presentation::VideoDownloader&)>& prepare = {});

    static bool IsRunning(const DownloadRun& run);
    // Lets the event loop run until the run's completion has been handled.
    void WaitForCompletion(const DownloadRun& run);
    // The job closed the window, and the job and its task have been freed.
    void ExpectDismissed(const DownloadRun& run);
    // The window is open in its completed state, and the task no longer counts as running.
    void ExpectCompleted(const DownloadRun& run);
    // Closes the window as the user does; the job and its task are then freed.
    void CloseWindow(const DownloadRun& run);
    void ExpectFreed(const DownloadRun& run);

    // The one message the user was shown, in front of the panel's window.
    ShownMessage OnlyMessage();

    // The service's log lines of the stream requests so far.
    QStringList StreamRequests();

    QString TargetFile(const QString& name) const;
    QStringList TargetFolderFiles() const;
    QString TemporaryFolderPath() const;
    QStringList TemporaryFiles() const;
    // Points the temporary folder somewhere else for the rest of the test.
    void SetTemporaryFolder(const QString& path);
    // A file where a folder is expected: nothing can be created in it, whoever runs the test, and a
    // folder that is missing would only make Qt fall back to the working folder.
    QString PathThatIsNoFolder();

    // What flvaudio writes for one of the service's streams.
    QByteArray FlvAudioOf(const QString& streamName);
    static QByteArray FileContent(const QString& path);
    static QByteArray StreamContent(const QString& streamName);

    JobDialogAnswers answers;
    std::unique_ptr<VideoServiceProcess> service;
    std::unique_ptr<QWidget> host;
    QPointer<Presentation::DownloadPanel> panel;

private:
    std::unique_ptr<TemporaryFolder> targets;
    QTemporaryDir temporary;
    QTemporaryDir references;
    std::optional<QByteArray> savedTemporaryFolder;
};

} // namespace Quintrel::VideoDownload::Testing
