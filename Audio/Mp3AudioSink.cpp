// SPDX-License-Identifier: MIT

#include "Mp3AudioSink.h"

#include "BigEndianBytes.h"
#include "BitField.h"
#include "ByteCopy.h"
#include "MpegAudioTables.h"
#include "XingTableOfContents.h"

namespace Quintrel::VideoDownload::Audio {

using namespace MpegAudioTables;

namespace {

// Passes MP3 bytes through to the output while reading the frame headers in them for bit rate,
// frame positions and byte count. Chunks queue in pendingChunks until holdOutput falls: at the
// size limit, on a first frame that is already a Xing frame, or on the first bit-rate change.
// Later chunks go straight out. The first audio frame's header is remembered, since it fixes the
// size and layout of an added header frame. Finish must follow the last chunk, as it flushes the
// queue and fills in that frame from the totals.
constexpr std::uint32_t HoldBackLimit = 65536;
constexpr std::size_t FrameHeaderLength = 4;

int BitRateKbps(int versionId, int bitRateIndex)
{
    return versionId == VersionMpeg1 ? Mpeg1BitRatesKbps[bitRateIndex] : Mpeg2BitRatesKbps[bitRateIndex];
}

int SampleRateHz(int versionId, int sampleRateIndex)
{
    switch (versionId) {
    case VersionMpeg1:
        return Mpeg1SampleRates[sampleRateIndex];
    case VersionMpeg2:
        return Mpeg2SampleRates[sampleRateIndex];
    default:
        return Mpeg25SampleRates[sampleRateIndex];
    }
}

} // namespace

// The file is opened from the member outputPath, as path has been moved from by then, so
// outputPath must stay declared before output. The warning list must outlive the sink.
Mp3AudioSink::Mp3AudioSink(std::string path, std::vector<std::string>& collectedWarnings)
    : outputPath(std::move(path))
    , output(outputPath)
    , warningTexts(collectedWarnings)
{
}

void Mp3AudioSink::WriteChunk(const std::vector<std::uint8_t>& chunk, std::uint32_t)
{
    if (!holdOutput) {
        // Scanning goes on after the hold ends: Finish needs the frame starts and byte total, and
        // a late bit-rate change must be reported.
        ScanFrames(chunk);
        output.Write(chunk);
        return;
    }
    // Held back while the first 64 KiB may still show a change of bit rate: kept as a copy.
    pendingChunks.push_back(chunk);
    // May write the placeholder straight to the output, so the queue is flushed only afterwards:
    // the zeros must precede the first audio byte.
    ScanFrames(pendingChunks.back());
    // Tested after the scan, so the chunk that crosses the limit still counts as held: with 65,000
    // bytes queued, a bit-rate change inside the next 1,000 can still get a header frame.
    if (holdOutput && audioByteCount >= HoldBackLimit) {
        holdOutput = false;
    }
    if (!holdOutput) {
        WritePending();
    }
}

void Mp3AudioSink::Finish()
{
    if (finished) {
        return;
    }
    // Set before the work, so that a second call does nothing even when the first one threw.
    finished = true;
    try {
        WritePending();
        if (placeholderWritten) {
            EmitXingFrame(true);
        }
    } catch (...) {
        output.Abandon();
        throw;
    }
    output.Close();
}

std::optional<std::string> Mp3AudioSink::Path() const
{
    return outputPath;
}

void Mp3AudioSink::WritePending()
{
    for (const std::vector<std::uint8_t>& chunk : pendingChunks) {
        output.Write(chunk);
    }
    pendingChunks.clear();
}

// Each chunk is scanned on its own: a frame that continues into the next chunk ends the scan.
void Mp3AudioSink::ScanFrames(const std::vector<std::uint8_t>& chunk)
{
    std::size_t offset = 0;
    std::size_t remaining = chunk.size();
    while (remaining >= FrameHeaderLength) {
        const std::uint32_t rawHeader = BigEndianBytes::UInt32At(chunk, offset);
        const FrameHeader header = ReadFrameHeader(rawHeader);
        if (!IsLayerIIIHeader(header)) {
            break;
        }
        const int bitRate = BitRateKbps(header.versionId, header.bitRateIndex) * 1000;
        const int sampleRate = SampleRateHz(header.versionId, header.sampleRateIndex);
        const auto frameLength = static_cast<std::size_t>(
            FrameLength(header.versionId, bitRate, sampleRate, header.paddingBit));
        if (frameLength > remaining) {
            break;
        }
        // Only the first frame found can be the stream's own Xing frame. It ends the hold, as no
        // header needs adding, and does not become the reference frame.
        if (frameStarts.empty() && IsXingFrame(chunk, offset, header)) {
            holdOutput = false;
            streamHasXingFrame = true;
        } else {
            NoteAudioFrame(header, rawHeader, bitRate, sampleRate);
        }
        // Counted from the first audio byte, so a header frame put in front does not shift it:
        // after a 417-byte chunk, a frame at offset 0 of the next starts at 417.
        frameStarts.push_back(audioByteCount + static_cast<std::uint32_t>(offset));
        offset += frameLength;
        remaining -= frameLength;
    }
    // Adds the whole chunk even where the scan stopped early, which keeps later frame starts in
    // step with the bytes written.
    audioByteCount += static_cast<std::uint32_t>(chunk.size());
}

bool Mp3AudioSink::IsXingFrame(const std::vector<std::uint8_t>& chunk, std::size_t offset,
                               const FrameHeader& header) const
{
    const std::size_t tagOffset = offset
                                  + static_cast<std::size_t>(XingTagOffset(header.versionId, header.channelMode));
    return tagOffset + 4 <= chunk.size() && BigEndianBytes::UInt32At(chunk, tagOffset) == XingTag;
}

void Mp3AudioSink::NoteAudioFrame(const FrameHeader& header, std::uint32_t rawHeader, int bitRate, int sampleRate)
{
    // Zero means no audio frame seen yet; an accepted frame cannot have that rate, since bit-rate
    // indexes 0 and 15 are rejected.
    if (referenceBitRate == 0) {
        referenceBitRate = bitRate;
        referenceVersionId = header.versionId;
        referenceSampleRate = sampleRate;
        referenceChannelMode = header.channelMode;
        referenceHeader = rawHeader;
    } else if (!bitRateVaries && bitRate != referenceBitRate) {
        NoteBitRateChange();
    }
}

// Only the first change counts: it adds the placeholder while output is held, and otherwise the
// one warning, unless the stream brought its own Xing frame. An output that cannot be overwritten
// (a pipe) never gets the placeholder, since Finish could not fill it in.
void Mp3AudioSink::NoteBitRateChange()
{
    bitRateVaries = true;
    if (streamHasXingFrame) {
        return;
    }
    if (!holdOutput) {
        Warn("changes its bit rate only after its first 64 KiB, too late to add a VBR header");
    } else if (!output.CanOverwrite()) {
        holdOutput = false;
        Warn("changes its bit rate, but its output cannot be rewritten at the start, so it has no VBR "
             "header");
    } else {
        EmitXingFrame(false);
        placeholderWritten = true;
        holdOutput = false;
    }
}

void Mp3AudioSink::Warn(const std::string& reason)
{
    warningTexts.push_back("The MP3 audio in \"" + outputPath + "\" " + reason
                           + ", so players may show a wrong length and seek imprecisely in it.");
}

// The placeholder holds the header frame's place at file offset 0, since nothing has been written
// while output was held; the final frame overwrites it with the same length.
void Mp3AudioSink::EmitXingFrame(bool final)
{
    if (final) {
        output.OverwriteAt(0, BuildXingFrame());
    } else {
        // Must equal the length BuildXingFrame computes, or the final frame would overwrite audio
        // or leave zeros behind it. MPEG-1 at 44,100 Hz gives 144 * 64000 / 44100 = 208 bytes.
        const auto length = static_cast<std::size_t>(
            FrameLength(referenceVersionId, XingFrameBitRate, referenceSampleRate, 0));
        output.Write(std::vector<std::uint8_t>(length));
    }
}

std::vector<std::uint8_t> Mp3AudioSink::BuildXingFrame() const
{
    // Zero-filled, so bytes not set below stay zero. The shortest frame, 192 bytes at 48,000 or
    // 24,000 Hz, has room for the longest layout: 36 + 16 + 100 = 152.
    std::vector<std::uint8_t> frame(
        static_cast<std::size_t>(FrameLength(referenceVersionId, XingFrameBitRate, referenceSampleRate, 0)));
    const auto tag = static_cast<std::size_t>(XingTagOffset(referenceVersionId, referenceChannelMode));
    const std::uint32_t flags = XingFlagFrames | XingFlagBytes | XingFlagTableOfContents;
    const auto frameCount = static_cast<std::uint32_t>(frameStarts.size());

    ByteCopy::CopyInto(frame, 0, BigEndianBytes::Encode(XingFrameHeader()));     // frame header
    ByteCopy::CopyInto(frame, tag, BigEndianBytes::Encode(XingTag));             // "Xing"
    ByteCopy::CopyInto(frame, tag + 4, BigEndianBytes::Encode(flags));           // flags
    ByteCopy::CopyInto(frame, tag + 8, BigEndianBytes::Encode(frameCount));      // frames
    ByteCopy::CopyInto(frame, tag + 12, BigEndianBytes::Encode(audioByteCount)); // bytes
    ByteCopy::CopyInto(frame, tag + 16,                                          // toc
                       XingTableOfContents::Compute(frameStarts, audioByteCount));
    return frame;
}

// The first audio frame's header at 64 kbit/s, without padding and without CRC.
std::uint32_t Mp3AudioSink::XingFrameHeader() const
{
    const int bitRateIndex = referenceVersionId == VersionMpeg1 ? Mpeg1BitRateIndex64k : Mpeg2BitRateIndex64k;
    // Version, sample rate and channel mode are kept, so the frame length and tag offset still
    // fit: for MPEG-1, 0xFFFA9264 becomes 0xFFFB5064.
    return (referenceHeader & ~(BitRateIndexMask | PaddingBitMask))
           | (static_cast<std::uint32_t>(bitRateIndex) << BitRateIndexShift) | ProtectionBitMask;
}

Mp3AudioSink::FrameHeader Mp3AudioSink::ReadFrameHeader(std::uint32_t rawHeader)
{
    // Fields are taken from the high end, and the protection and private bits are read only to
    // step over them. 0xFFFB9064 gives version 3, layer 1, bit-rate index 9 and sample-rate index
    // 0: 128 kbit/s at 44,100 Hz.
    std::uint64_t bits = std::uint64_t{rawHeader} << 32;
    FrameHeader header{};
    header.syncWord = BitField::Read(bits, SyncWordBits);
    header.versionId = BitField::Read(bits, VersionIdBits);
    header.layer = BitField::Read(bits, LayerBits);
    BitField::Read(bits, ProtectionBitBits);
    header.bitRateIndex = BitField::Read(bits, BitRateIndexBits);
    header.sampleRateIndex = BitField::Read(bits, SampleRateIndexBits);
    header.paddingBit = BitField::Read(bits, PaddingBitBits);
    BitField::Read(bits, PrivateBitBits);
    header.channelMode = BitField::Read(bits, ChannelModeBits);
    return header;
}

// Guards the table lookups and the division in FrameLength: the reserved sample-rate index would
// yield 0 Hz, and bit-rate index 0 or 15 a rate of 0.
bool Mp3AudioSink::IsLayerIIIHeader(const FrameHeader& header)
{
    return header.syncWord == SyncWord && header.versionId != VersionReserved && header.layer == LayerIII
           && header.bitRateIndex != FreeFormatBitRateIndex && header.bitRateIndex != InvalidBitRateIndex
           && header.sampleRateIndex != ReservedSampleRateIndex;
}

int Mp3AudioSink::FrameLength(int versionId, int bitRate, int sampleRate, int paddingBit)
{
    const int coefficient = versionId == VersionMpeg1 ? Mpeg1FrameLengthCoefficient : Mpeg2FrameLengthCoefficient;
    // Integer division drops the fraction: 144 * 128000 / 44100 gives 417, or 418 with the padding
    // bit.
    return coefficient * bitRate / sampleRate + paddingBit;
}

int Mp3AudioSink::XingTagOffset(int versionId, int channelMode)
{
    const bool mono = channelMode == ChannelModeMono;
    if (versionId == VersionMpeg1) {
        return mono ? XingOffsetMpeg1Mono : XingOffsetMpeg1Stereo;
    }
    return mono ? XingOffsetMpeg2Mono : XingOffsetMpeg2Stereo;
}

} // namespace Quintrel::VideoDownload::Audio
