// SPDX-License-Identifier: MIT

#pragma once

#include "ISourceVideo.h"

#include "Host/Framework/CancellationToken.h"

#include <QString>

#include <memory>

namespace Quintrel::VideoDownload::Core {

// Where a download looks its video up and gets its streams from. Sources are plain values: a
// lookup runs on a worker thread and may hold the source there.
class IStreamSource {
public:
    virtual ~IStreamSource() = default;

    // The form of the address the lookup takes. Throws AddressRefusedException when this source
    // takes no such address.
    virtual QString Accept(const QString& address) const = 0;
    // What the wait for the lookup says.
    virtual QString WaitCaption() const = 0;
    // Blocks until the video is looked up; touches no widget. Throws with a sentence for the user,
    // and UserCancelException soon after the token is cancelled.
    virtual std::shared_ptr<const ISourceVideo> LookUp(
        const QString& address, const Framework::Threading::CancellationToken& cancellation) const = 0;
};

} // namespace Quintrel::VideoDownload::Core
