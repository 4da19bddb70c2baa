// SPDX-License-Identifier: MIT

#pragma once

#include "FileClaim.h"

#include "Host/Framework/CancellationToken.h"

#include <QFuture>
#include <QStringList>

#include <exception>
#include <memory>

namespace Quintrel::VideoDownload::Core {

// Takes the audio track of a downloaded FLV file into the file the user chose, on a worker thread,
// and settles the claim's files there too: the 1 GiB download is deleted off the user-interface
// thread as well.
class AudioExtraction {
public:
    struct Outcome {
        bool WroteAudio = false;
        QStringList Warnings;
        // What went wrong, for the claim's UserMessage.
        std::exception_ptr Failure;
        // The token stopped it; nothing of it is kept.
        bool Stopped = false;
    };

    // Whatever the extractor proposes, the audio goes into the file the user chose. On success the
    // claim keeps the target; otherwise its files go.
    static QFuture<Outcome> Start(const std::shared_ptr<FileClaim>& claim,
                                  const std::shared_ptr<const Framework::Threading::CancellationToken>& cancellation);

private:
    static Outcome Run(FileClaim& claim, const Framework::Threading::CancellationToken& cancellation,
                       const Framework::Threading::CancellationToken& ending);
};

} // namespace Quintrel::VideoDownload::Core
