// SPDX-License-Identifier: MIT

#include "NullAudioSink.h"

namespace Quintrel::VideoDownload::Audio {

// Ignores chunks and Finish alike, keeping no state; its empty Path means that no file was
// written.
void NullAudioSink::WriteChunk(const std::vector<std::uint8_t>&, std::uint32_t)
{
}

void NullAudioSink::Finish()
{
}

std::optional<std::string> NullAudioSink::Path() const
{
    return std::nullopt;
}

} // namespace Quintrel::VideoDownload::Audio
