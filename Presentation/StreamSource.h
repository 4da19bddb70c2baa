// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace Quintrel::VideoDownload::Presentation {

// Where a download looks its video up and gets its stream from, as the StreamSource setting holds
// it: the video service's classic interface, yt-dlp, or automatically yt-dlp when it is found.
class StreamSource {
public:
    enum class Kind { Automatic, Classic, YtDlp };

    // The stored choice; a value the program does not know counts as Automatic.
    static Kind Chosen();
    static void Choose(Kind kind);
    // The setting's value for a choice: "automatic", "classic", "yt-dlp".
    static QString Name(Kind kind);
};

} // namespace Quintrel::VideoDownload::Presentation
