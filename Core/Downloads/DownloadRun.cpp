// SPDX-License-Identifier: MIT

#include "DownloadRun.h"

#include "DownloadTexts.h"

#include "Core/AsyncCompletedEventArgs.h"
#include "Core/TransferClient.h"

#include <QFileInfo>

#include <stdexcept>
#include <utility>

namespace Quintrel::VideoDownload::Core {

namespace {

constexpr qint64 SmallestDownload = 4;

} // namespace

DownloadRun::DownloadRun(std::unique_ptr<TransferClient> started, std::unique_ptr<FileClaim> files,
                         AfterTransfer afterTransfer, QObject* parent)
    : QObject(parent)
    , client(started.release())
    , clientReplacesFile(client->ReplacesFile())
    , claim(std::move(files))
    , then(afterTransfer)
    , extractionCancel(std::make_shared<Framework::Threading::CancellationToken>())
{
    client->setParent(this);
    connect(client, &TransferClient::DownloadProgressChanged, this, &DownloadRun::ProgressChanged);
    connect(client, &TransferClient::StatusReported, this, &DownloadRun::StatusReported);
    connect(client, &TransferClient::DownloadFileCompleted, this, &DownloadRun::OnTransferCompleted);
    connect(&extraction, &QFutureWatcher<AudioExtraction::Outcome>::finished, this, &DownloadRun::OnExtractionFinished);
    if (const std::optional<QString> folder = client->WorkFolder())
        claim->NoteWorkFolder(*folder);
}

// An extraction still running gets its stop and winds down on its own; it holds what it uses.
DownloadRun::~DownloadRun()
{
    extractionCancel->Cancel();
}

// A transfer that has ended meanwhile keeps its completion, which tells how it really ended.
void DownloadRun::Cancel()
{
    if (step == Step::Transferring && client)
        client->CancelAsync();
    else if (step == Step::TakingAudioOut)
        extractionCancel->Cancel();
}

std::vector<QString> DownloadRun::FilesWritten() const
{
    return claim->FilesWritten();
}

void DownloadRun::OnTransferCompleted(const AsyncCompletedEventArgs& e)
{
    // Handed back to the event loop: this is its own signal.
    client->deleteLater();
    client = nullptr;
    if (e.Cancelled()) {
        End({DownloadResult::Outcome::Cancelled, {}, true, {}});
        return;
    }
    // A transfer that broke off or was refused is no download, however many bytes it wrote.
    if (e.Error()) {
        Fail(ErrorPrefix() + claim->UserMessage(*e.Error()));
        return;
    }
    // The finished download has taken the place of the file the client was given: it is the
    // download's own file, to be deleted should it fail the checks below.
    if (clientReplacesFile)
        claim->TakeReplacedDownload();
    try {
        CheckDownload();
    } catch (const std::exception& failure) {
        Fail(ErrorPrefix() + claim->UserMessage(failure), false);
    }
}

void DownloadRun::CheckDownload()
{
    const QFileInfo downloaded(claim->Download());
    if (!downloaded.exists())
        throw std::runtime_error(DownloadTexts::DownloadGone().toStdString());
    if (downloaded.size() < SmallestDownload) {
        Fail(DownloadTexts::TooSmall(claim->UserFileName()));
        return;
    }
    if (then == AfterTransfer::ExtractFlvAudio) {
        StartExtraction();
        return;
    }
    claim->PlaceDownload();
    End({});
}

void DownloadRun::StartExtraction()
{
    step = Step::TakingAudioOut;
    emit StepChanged(step);
    extraction.setFuture(AudioExtraction::Start(claim, extractionCancel));
}

void DownloadRun::OnExtractionFinished()
{
    const AudioExtraction::Outcome outcome = extraction.result();
    if (outcome.Stopped) {
        End({DownloadResult::Outcome::Cancelled, {}, true, {}});
        return;
    }
    if (outcome.Failure) {
        try {
            std::rethrow_exception(outcome.Failure);
        } catch (const std::exception& failure) {
            Fail(ErrorPrefix() + claim->UserMessage(failure) + QLatin1Char('\n'));
        }
        return;
    }
    if (!outcome.WroteAudio) {
        Fail(DownloadTexts::NoAudio(claim->UserFileName(), outcome.Warnings));
        return;
    }
    End({DownloadResult::Outcome::Completed, {}, true, outcome.Warnings});
}

void DownloadRun::Fail(const QString& message, bool isError)
{
    End({DownloadResult::Outcome::Failed, message, isError, {}});
}

void DownloadRun::End(const DownloadResult& result)
{
    if (step == Step::Ended)
        return;
    step = Step::Ended;
    if (result.outcome != DownloadResult::Outcome::Completed)
        claim->Release();
    emit Ended(result);
}

QString DownloadRun::ErrorPrefix() const
{
    return DownloadTexts::ErrorPrefix(claim->UserFileName());
}

} // namespace Quintrel::VideoDownload::Core
