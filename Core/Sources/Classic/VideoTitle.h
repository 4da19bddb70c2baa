// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace Quintrel::VideoDownload::Core {

// A video's title made into one safe file name, whichever source named the video.
class VideoTitle {
public:
    // Removes control and format characters, turns '/' and '\' into '-' and trims; fallback where
    // nothing usable is left ("." and ".." name folders, not files).
    static QString Clean(const QString& title, const QString& fallback);
};

} // namespace Quintrel::VideoDownload::Core
