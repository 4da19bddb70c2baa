// SPDX-License-Identifier: MIT

#include "AudioExtraction.h"

#include "Audio/ExtractionStoppedError.h"
#include "Audio/FlvAudioExtractor.h"
#include "Host/Framework/WorkerThreads.h"

#include <QFile>
#include <QFileInfo>
#include <QPromise>

namespace Quintrel::VideoDownload::Core {

namespace {

// Runs the extractor on a worker thread and turns however it ends into an Outcome. The worker's
// function shares ownership of the claim, the cancellation token and the promise, so they outlive
// the caller if it goes first. It settles the claim's files before it completes the future, so
// whoever waits on that future finds them already kept or released.
std::string LocalPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

QFuture<AudioExtraction::Outcome> AudioExtraction::Start(
    const std::shared_ptr<FileClaim>& claim,
    const std::shared_ptr<const Framework::Threading::CancellationToken>& cancellation)
{
    // Shared: the worker's function must be copyable.
    auto promise = std::make_shared<QPromise<Outcome>>();
    QFuture<Outcome> future = promise->future();
    promise->start();
    // The application's end stops it too, rather than waiting for the rest of a long file.
    const Framework::Threading::CancellationToken* ending = &Framework::Threading::WorkerThreads::Ending();
    Framework::Threading::WorkerThreads::Start([claim, cancellation, ending, promise] {
        const Outcome outcome = Run(*claim, *cancellation, *ending);
        // A run that ends without an error but wrote no audio is released too; its warnings still
        // reach the caller in the outcome.
        if (outcome.WroteAudio && !outcome.Failure && !outcome.Stopped)
            claim->KeepExtractedTarget();
        else
            claim->Release();
        promise->addResult(outcome);
        promise->finish();
    });
    return future;
}

AudioExtraction::Outcome AudioExtraction::Run(FileClaim& claim,
                                              const Framework::Threading::CancellationToken& cancellation,
                                              const Framework::Threading::CancellationToken& ending)
{
    Outcome outcome;
    const std::string target = LocalPath(claim.Chosen());
    try {
        Audio::FlvAudioExtractor extractor(LocalPath(QFileInfo(claim.Download()).absoluteFilePath()));
        // The callback's reference to the claim stays valid because the extractor lives only
        // within this call, while the worker's function holds the claim.
        extractor.SetOutputMade(
            [&claim](const std::string& written) { claim.NoteExtractionOutput(QFile::decodeName(written.c_str())); });
        try {
            extractor.RunExtraction(
                [&target](std::string& proposed) {
                    // Overwrites the name the extractor proposes with the user's choice and
                    // accepts it.
                    proposed = target;
                    return true;
                },
                [&cancellation, &ending] {
                    return cancellation.IsCancellationRequested() || ending.IsCancellationRequested();
                });
        } catch (...) {
            // Disposed before the exception travels on, so the extractor is finished with before
            // Start releases the claim.
            extractor.Dispose();
            throw;
        }
        extractor.Dispose();
        for (const std::string& warning : extractor.WarningTexts())
            outcome.Warnings << QString::fromStdString(warning);
        outcome.WroteAudio = extractor.HasAudioOutput();
    } catch (const Audio::ExtractionStoppedError&) {
        outcome.Stopped = true;
    } catch (...) {
        // Carried as a pointer to the caller's thread; if it escaped here, the promise would never
        // get its result.
        outcome.Failure = std::current_exception();
    }
    return outcome;
}

} // namespace Quintrel::VideoDownload::Core
