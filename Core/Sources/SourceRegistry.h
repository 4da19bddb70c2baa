// SPDX-License-Identifier: MIT

#pragma once

#include "IStreamSource.h"
#include "SourceTools.h"

#include <QString>

#include <memory>

namespace Quintrel::VideoDownload::Core {

// Every stream source the program has, by the name the StreamSource setting stores.
class SourceRegistry {
public:
    enum class Kind { Automatic, Classic, YtDlp };

    // The setting's value for a kind: "automatic", "classic", "yt-dlp".
    static QString Name(Kind kind);
    // A value the program does not know counts as Automatic.
    static Kind FromName(const QString& name);
    // The source of that kind; Automatic is yt-dlp when there is one, else the classic interface.
    // Throws YtDlpException when yt-dlp is chosen and missing, UserCancelException when the user
    // stops the search for it.
    static std::shared_ptr<const IStreamSource> For(Kind kind, const SourceTools& tools);
};

} // namespace Quintrel::VideoDownload::Core
