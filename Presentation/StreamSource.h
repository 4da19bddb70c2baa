// SPDX-License-Identifier: MIT

#pragma once

#include "Core/Sources/SourceRegistry.h"

#include <QString>

namespace Quintrel::VideoDownload::Presentation {

// Where a download looks its video up and gets its stream from, as the StreamSource setting holds
// it: the video service's classic interface, yt-dlp, or automatically yt-dlp when it is found.
class StreamSource {
public:
    using Kind = Core::SourceRegistry::Kind;

    // The stored choice; a value the program does not know counts as Automatic.
    static Kind Chosen();
    static void Choose(Kind kind);
};

} // namespace Quintrel::VideoDownload::Presentation
