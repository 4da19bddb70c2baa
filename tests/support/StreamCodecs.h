// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <string>

namespace Quintrel::VideoDownload::Testing {

// The codecs of a media file's streams, as ffprobe names them, sorted, one line each.
std::string StreamCodecs(const QString& file);

} // namespace Quintrel::VideoDownload::Testing
