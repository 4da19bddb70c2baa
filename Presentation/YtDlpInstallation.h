// SPDX-License-Identifier: MIT

#pragma once

#include "Core/Sources/YtDlp/YtDlpExecutable.h"

#include <QFuture>
#include <QString>

#include <optional>

namespace Quintrel::VideoDownload::Presentation {

// The yt-dlp that the settings name (YtDlpPath, else the program's own, else the one on PATH, with
// the Deno it is to use), found once per path on a
// thread of its own: reading its version may take up to ten seconds, which neither the window's
// start nor each download should wait for again. For the user-interface thread.
class YtDlpInstallation {
public:
    using Result = std::optional<Core::YtDlpExecutable>;

    // The look-up for the path now set: finished, running, or started by this call.
    static QFuture<Result> Lookup();
    // The next Lookup looks again: the program's own tools have changed.
    static void Forget();
    // Waits for the look-up to end; none when there is no yt-dlp.
    static Result Found();
    // yt-dlp is the chosen source and none is there: how to install it and where to set its path.
    static QString NotFoundMessage();
};

} // namespace Quintrel::VideoDownload::Presentation
