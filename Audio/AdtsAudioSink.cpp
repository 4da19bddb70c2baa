// SPDX-License-Identifier: MIT

#include "AdtsAudioSink.h"

#include "AdtsFormat.h"
#include "BigEndianBytes.h"
#include "BitField.h"
#include "UnsupportedAacStreamError.h"

#include <array>

namespace Quintrel::VideoDownload::Audio {

using namespace AdtsFormat;

// Turns FLV AAC chunks into ADTS frames in a buffered file. WriteChunk looks at a chunk's first
// byte and passes it either to ReadSequenceHeader, which stores the profile, frequency index and
// channel configuration, or to WriteFrame, which has BuildHeader pack those stored values in front
// of the payload. A sequence header must therefore come before the frames it describes. Finish has
// to end the sequence of calls, because the last bytes may still sit in the buffer.
AdtsAudioSink::AdtsAudioSink(std::string path)
    : outputPath(std::move(path))
    , output(outputPath)
{
}

void AdtsAudioSink::WriteChunk(const std::vector<std::uint8_t>& chunk, std::uint32_t)
{
    // An empty chunk has no packet type to read, and the size minus one in WriteFrame would wrap
    // around.
    if (chunk.empty()) {
        return;
    }
    if (chunk[0] == PacketTypeSequenceHeader) {
        ReadSequenceHeader(chunk);
    } else {
        WriteFrame(chunk);
    }
}

void AdtsAudioSink::Finish()
{
    output.Close();
}

std::optional<std::string> AdtsAudioSink::Path() const
{
    return outputPath;
}

void AdtsAudioSink::ReadSequenceHeader(const std::vector<std::uint8_t>& chunk)
{
    if (chunk.size() < SequenceHeaderMinimumLength) {
        return;
    }
    // The two bytes go to the top of the accumulator because BitField::Read takes bits from there.
    // Bytes 0x12 0x10 give object type 2, frequency index 4 and channel configuration 2, so
    // profileCode becomes 1.
    std::uint64_t config = std::uint64_t{BigEndianBytes::UInt16At(chunk, 1)} << 48;
    const int audioObjectType = BitField::Read(config, AudioObjectTypeBits);
    profileCode = audioObjectType - 1;
    frequencyIndex = BitField::Read(config, SamplingFrequencyIndexBits);
    channelConfiguration = BitField::Read(config, ChannelConfigurationBits);

    // Object type 0 gives -1 and type 5 gives 4, so both ends need the check.
    if (profileCode < 0 || profileCode > HighestProfile) {
        throw UnsupportedAacStreamError(
            "The AAC audio uses audio object type " + std::to_string(audioObjectType)
            + ", which an ADTS file cannot carry (only AAC Main, LC, SSR and LTP can be extracted), so " + OutputName()
            + " was not written.");
    }
    if (frequencyIndex > HighestSamplingFrequencyIndex) {
        throw UnsupportedAacStreamError("The AAC audio declares the invalid sampling frequency index "
                                        + std::to_string(frequencyIndex) + ", so " + OutputName()
                                        + " was not written.");
    }
    // The field read has four bits but the ADTS one three: unchecked, 8 would be appended as 0.
    if (channelConfiguration > HighestChannelConfiguration) {
        throw UnsupportedAacStreamError("The AAC audio declares the invalid channel configuration "
                                        + std::to_string(channelConfiguration) + ", so " + OutputName()
                                        + " was not written.");
    }
}

void AdtsAudioSink::WriteFrame(const std::vector<std::uint8_t>& chunk)
{
    const std::size_t payloadLength = chunk.size() - 1;
    // Checked before anything is written. One byte more would make a frame length of 8192, which
    // 13 bits would store as 0.
    if (payloadLength > MaximumPayloadLength) {
        throw UnsupportedAacStreamError("The AAC audio holds a frame of " + std::to_string(payloadLength)
                                        + " bytes, more than the 8,184 bytes an ADTS frame can hold, so " + OutputName()
                                        + " was not written.");
    }
    // The 56 header bits are the low seven of the accumulator's eight big-endian bytes, encoded
    // here into the stack rather than into a new array for every frame.
    const std::uint64_t header = BuildHeader(payloadLength);
    std::array<std::uint8_t, HeaderLength> bytes{};
    for (std::size_t i = 0; i < HeaderLength; ++i) {
        // The shift runs from 48 down to 0, which leaves out the unused top byte.
        bytes[i] = static_cast<std::uint8_t>(header >> (8 * (HeaderLength - 1 - i)));
    }
    output.Write(bytes.data(), HeaderLength);
    output.Write(chunk.data() + 1, payloadLength);
}

std::uint64_t AdtsAudioSink::BuildHeader(std::size_t payloadLength) const
{
    const int frameLength = static_cast<int>(HeaderLength + payloadLength);
    // The widths appended below add up to 56 bits. Profile 1, index 4, channel configuration 2 and
    // 100 payload bytes give FF F1 50 80 0D 7F FC.
    std::uint64_t header = 0;
    BitField::Append(header, 12, SyncWord);                   // syncword
    BitField::Append(header, 1, IdMpeg4);                     // ID
    BitField::Append(header, 2, 0);                           // layer
    BitField::Append(header, 1, ProtectionAbsent);            // protection_absent
    BitField::Append(header, 2, profileCode);                 // profile
    BitField::Append(header, 4, frequencyIndex);              // sampling_frequency_index
    BitField::Append(header, 1, 0);                           // private_bit
    BitField::Append(header, 3, channelConfiguration);        // channel_configuration
    BitField::Append(header, 1, 0);                           // original_copy
    BitField::Append(header, 1, 0);                           // home
    BitField::Append(header, 1, 0);                           // copyright_identification_bit
    BitField::Append(header, 1, 0);                           // copyright_identification_start
    BitField::Append(header, 13, frameLength);                // aac_frame_length
    BitField::Append(header, 11, BufferFullnessVariableRate); // adts_buffer_fullness
    BitField::Append(header, 2, 0);                           // number_of_raw_data_blocks_in_frame
    return header;
}

std::string AdtsAudioSink::OutputName() const
{
    return "\"" + outputPath + "\"";
}

} // namespace Quintrel::VideoDownload::Audio
