// SPDX-License-Identifier: MIT

#pragma once

#include "Host/AppFramework/AppContextCommonGeneric.h"

#include <QString>

#include <optional>

namespace Quintrel::VideoDownload::Presentation {

// The program's application context; the program sets the default output folder at start.
class VideoDownloadAppContext : public AppFramework::AppContextCommonGeneric<VideoDownloadAppContext> {
public:
    static std::optional<QString> DefaultOutputFolder();
    static void SetDefaultOutputFolder(std::optional<QString> folder);

protected:
    QString HelpText() const override;
};

} // namespace Quintrel::VideoDownload::Presentation
