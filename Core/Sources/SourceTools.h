// SPDX-License-Identifier: MIT

#pragma once

#include "YtDlp/YtDlpExecutable.h"
#include "YtDlp/YtDlpLookup.h"

#include <QString>

#include <functional>
#include <optional>

namespace Quintrel::VideoDownload::Core {

// The programs the sources run, as the user-interface side finds them: it knows the settings and
// how to let the user wait.
struct SourceTools {
    // The yt-dlp to run, none when there is none; may wait, and throw UserCancelException.
    std::function<std::optional<YtDlpExecutable>()> FindYtDlp;
    // Why the yt-dlp the user chose cannot be used: how to install it and where its path is set.
    std::function<QString()> YtDlpMissing;
    int YtDlpLookupMilliseconds = YtDlpLookup::TimeoutMilliseconds;
    // The browser whose cookies yt-dlp takes; empty for none.
    QString CookiesFromBrowser;
};

} // namespace Quintrel::VideoDownload::Core
