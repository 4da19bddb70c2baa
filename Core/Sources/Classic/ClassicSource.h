// SPDX-License-Identifier: MIT

#pragma once

#include "Core/Sources/IStreamSource.h"

namespace Quintrel::VideoDownload::Core {

// The video service's classic interface: the watch page's get_video_info answer and its streams.
class ClassicSource : public IStreamSource {
public:
    // The canonical watch page; the address is refused as the user gave it.
    QString Accept(const QString& address) const override;
    QString WaitCaption() const override;
    std::shared_ptr<const ISourceVideo> LookUp(
        const QString& address, const Framework::Threading::CancellationToken& cancellation) const override;
};

} // namespace Quintrel::VideoDownload::Core
