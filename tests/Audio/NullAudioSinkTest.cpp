// SPDX-License-Identifier: MIT

#include "Audio/NullAudioSink.h"

#include <gtest/gtest.h>

using Quintrel::VideoDownload::Audio::NullAudioSink;

// A sink without a file takes empty and filled chunks alike, can be finished, and reports no path.
TEST(NullAudioSink, AcceptsAnyChunksAndWritesNoFile)
{
    NullAudioSink sink;
    sink.WriteChunk({}, 0);
    sink.WriteChunk({0xFF, 0xFB, 0x90, 0x64}, 26);
    sink.Finish();
    EXPECT_FALSE(sink.Path().has_value());
}
