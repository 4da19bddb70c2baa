// SPDX-License-Identifier: MIT

#pragma once

#include "AudioExtraction.h"
#include "DownloadResult.h"
#include "FileClaim.h"

#include "Core/DownloadProgressChangedEventArgs.h"
#include "Core/Sources/StreamOffer.h"
#include "Host/Framework/CancellationToken.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

namespace Quintrel::VideoDownload::Core {

class AsyncCompletedEventArgs;
class TransferClient;

// What follows the start of a download, without any window: the transfer's progress, then the
// check of what arrived, taking the audio out of an FLV download (on a worker thread), putting the
// file in its place and the clean-up. It ends exactly once, with one result, emitted from the
// event loop; Cancel works in every step. Files not committed by a completed download are gone by
// the time the result is emitted.
class DownloadRun : public QObject {
    Q_OBJECT

public:
    enum class Step { Transferring, TakingAudioOut, Ended };

    // Follows a client whose transfer into the claim's download has started, and owns it.
    DownloadRun(std::unique_ptr<TransferClient> client, std::unique_ptr<FileClaim> claim, AfterTransfer then,
                QObject* parent = nullptr);
    ~DownloadRun() override;

    void Cancel();
    Step CurrentStep() const { return step; }
    // The files the download writes, for telling whether another download may write one of them.
    std::vector<QString> FilesWritten() const;

signals:
    void ProgressChanged(const Quintrel::VideoDownload::Core::DownloadProgressChangedEventArgs& e);
    // What the transfer waits for, in words for the user.
    void StatusReported(const QString& text);
    void StepChanged(Quintrel::VideoDownload::Core::DownloadRun::Step step);
    void Ended(const Quintrel::VideoDownload::Core::DownloadResult& result);

private:
    void OnTransferCompleted(const AsyncCompletedEventArgs& e);
    void CheckDownload();
    void StartExtraction();
    void OnExtractionFinished();
    void Fail(const QString& message, bool isError = true);
    void End(const DownloadResult& result);
    QString ErrorPrefix() const;

    QPointer<TransferClient> client;
    bool clientReplacesFile = false;
    std::shared_ptr<FileClaim> claim;
    AfterTransfer then;
    Step step = Step::Transferring;
    std::shared_ptr<Framework::Threading::CancellationToken> extractionCancel;
    QFutureWatcher<AudioExtraction::Outcome> extraction;
};

} // namespace Quintrel::VideoDownload::Core
