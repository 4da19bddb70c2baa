// SPDX-License-Identifier: MIT

#include "YtDlpDescriptions.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace Quintrel::VideoDownload::Core {

namespace {

// Builds the readable text for a yt-dlp format out of small pieces. Two tables turn raw extensions
// and codec strings into display names; Video, Audio, FlvAudio and Listing join those names with
// picture size, bitrate and language. A piece that is unknown comes back as an empty text or a
// general word, so callers test for emptiness instead of looking at the raw fields again. Nothing
// is kept between calls.
struct Name {
    const char* prefix;
    const char* name;
};

// yt-dlp gives codecs as RFC 6381 strings ("avc1.64001F") or as plain names ("h264").
constexpr Name CodecNames[] = {
    {"avc", "H.264"},   {"h264", "H.264"},    {"hev1", "H.265"},    {"hvc1", "H.265"},
    {"h265", "H.265"},  {"hevc", "H.265"},    {"vp09", "VP9"},      {"vp9", "VP9"},
    {"vp8", "VP8"},     {"av01", "AV1"},      {"av1", "AV1"},       {"mp4a", "AAC"},
    {"aac", "AAC"},     {"opus", "Opus"},     {"vorbis", "Vorbis"}, {"mp3", "MP3"},
    {"flac", "FLAC"},   {"ac-3", "AC-3"},     {"ac3", "AC-3"},      {"ec-3", "E-AC-3"},
    {"eac3", "E-AC-3"}, {"theora", "Theora"}, {"h263", "H.263"},    {"mp4v", "MPEG-4 Visual"},
};

// Compared as whole extensions, unlike the codec prefixes, so "mp4" cannot catch a longer
// extension.
constexpr Name ContainerNames[] = {
    {"mp4", "MP4"},   {"m4a", "M4A"},   {"webm", "WebM"}, {"flv", "FLV"},       {"3gp", "3GP"},    {"mkv", "MKV"},
    {"mp3", "MP3"},   {"ogg", "Ogg"},   {"oga", "Ogg"},   {"opus", "Opus"},     {"aac", "AAC"},    {"wav", "WAV"},
    {"flac", "FLAC"}, {"weba", "WebM"}, {"mka", "MKA"},   {"mov", "QuickTime"}, {"ts", "MPEG-TS"},
};

} // namespace

QString YtDlpDescriptions::Container(const QString& extension)
{
    for (const Name& container : ContainerNames) {
        if (extension.compare(QLatin1String(container.prefix), Qt::CaseInsensitive) == 0)
            return QLatin1String(container.name);
    }
    return extension.toUpper();
}

QString YtDlpDescriptions::Codec(const std::optional<QString>& codec)
{
    // Unknown and absent tracks both give the empty text, so a caller cannot tell them apart from
    // this result.
    if (!codec || codec->isEmpty() || codec->compare(QLatin1String("none"), Qt::CaseInsensitive) == 0)
        return QString();
    // The first matching prefix wins: "mp4a.40.2" gives AAC and "mp4v.20.9" gives MPEG-4 Visual. A
    // shorter entry such as "mp4" placed ahead of these two would take both.
    for (const Name& known : CodecNames) {
        if (codec->startsWith(QLatin1String(known.prefix), Qt::CaseInsensitive))
            return QLatin1String(known.name);
    }
    // An unlisted codec keeps only the part before its first dot: "dvh1.05.06" gives "dvh1".
    return codec->section(u'.', 0, 0);
}

bool YtDlpDescriptions::IsH264(const std::optional<QString>& codec)
{
    // Compares the display name, so "avc1.64001F" and "h264" both match; the literal must stay
    // equal to the one in CodecNames.
    return Codec(codec) == QLatin1String("H.264");
}

bool YtDlpDescriptions::IsAac(const std::optional<QString>& codec)
{
    return Codec(codec) == QLatin1String("AAC");
}

bool YtDlpDescriptions::IsMp3(const std::optional<QString>& codec)
{
    return Codec(codec) == QLatin1String("MP3");
}

QString YtDlpDescriptions::Video(const QString& extension, const YtDlpFormat& video, const YtDlpFormat& audio)
{
    const QString videoCodec = Codec(video.VideoCodec);
    const QString audioCodec = Codec(audio.AudioCodec);
    QString text = Container(extension) + u' ' + Picture(video);
    // Sound is named only beside a known picture codec; with the audio codec alone known, the text
    // ends after the picture size.
    if (!videoCodec.isEmpty() && !audioCodec.isEmpty())
        return text + tr(", %1 and %2").arg(videoCodec, audioCodec);
    if (!videoCodec.isEmpty())
        return text + QStringLiteral(", ") + videoCodec;
    return text;
}

QString YtDlpDescriptions::Audio(const YtDlpFormat& audio)
{
    const QString codec = Codec(audio.AudioCodec);
    QString text = tr("%1 audio").arg(Container(audio.Extension));
    if (!codec.isEmpty())
        text += QStringLiteral(", ") + codec;
    // Both parts bring their own separator or are empty, so they can simply be appended: "M4A
    // audio, AAC 129 kbit/s, English (original)".
    return text + Bitrate(audio) + Language(audio);
}

// ", English (original)": a dubbed video has a track per language, and a descriptive one.
QString YtDlpDescriptions::Language(const YtDlpFormat& audio)
{
    if (audio.Language.isEmpty())
        return QString();
    const QLocale::Language language = QLocale(audio.Language).language();
    // QLocale falls back to the C locale for a tag it does not know; the raw tag is shown then.
    const QString name = language == QLocale::C ? audio.Language : QLocale::languageToString(language);
    QString role;
    // A missing preference counts as 0 and, like other unlisted values, adds no role.
    switch (audio.LanguagePreference.value_or(0)) {
    case 10:
        role = tr("original");
        break;
    case 5:
        role = tr("default");
        break;
    case -10:
        role = tr("descriptive");
        break;
    default:
        break;
    }
    return role.isEmpty() ? QStringLiteral(", ") + name : tr(", %1 (%2)").arg(name, role);
}

QString YtDlpDescriptions::FlvAudio(const YtDlpFormat& flv)
{
    const QString codec = Codec(flv.AudioCodec);
    // Picture itself returns "video" for an unknown height, which would give "video video" here.
    const QString video = flv.Height > 0 ? tr("%1 video").arg(Picture(flv)) : tr("video");
    if (codec.isEmpty())
        return tr("Audio of the FLV %1").arg(video);
    const QString bitrate = Bitrate(flv);
    // Bitrate starts with a space, so a bare comma is enough before it.
    return tr("%1 audio of the FLV %2").arg(codec, video) + (bitrate.isEmpty() ? QString() : u',' + bitrate);
}

QString YtDlpDescriptions::Listing(const YtDlpFormat& format)
{
    QString text;
    // Tested first, so a storyboard is named as one whatever its tracks say.
    if (format.IsStoryboard)
        text = tr("storyboard pictures");
    else if (format.IsAudioOnly())
        text = Audio(format);
    else if (format.IsVideoOnly())
        text = Video(format.Extension, format, format) + tr(", no sound");
    else
        text = Video(format.Extension, format, format);
    // At most one reason is added, and DRM takes precedence over a missing address.
    if (format.HasDrm)
        text += tr(", protected by DRM");
    else if (!format.IsStoryboard && !format.IsDownloadable())
        text += tr(", not at a web address");
    return format.Id + QStringLiteral(": ") + text;
}

// "720p", "720p60", "2160p HDR", or "video" where the height is unknown.
QString YtDlpDescriptions::Picture(const YtDlpFormat& video)
{
    if (video.Height <= 0)
        return tr("video");
    QString text = QString::number(video.Height) + u'p';
    // Only rates above 30 are shown, rounded: 59.94 at height 720 gives "720p60", while 29.97
    // gives "720p".
    if (video.FramesPerSecond > 30)
        text += QString::number(std::lround(video.FramesPerSecond));
    if (video.IsHdr())
        text += QStringLiteral(" HDR");
    return text;
}

QString YtDlpDescriptions::Bitrate(const YtDlpFormat& audio)
{
    // Zero, negative and fractional rates below 1 count as unknown.
    if (audio.AudioBitrate < 1)
        return QString();
    // The leading space is part of the translated text, and callers rely on it as the separator.
    return tr(" %1 kbit/s").arg(std::lround(audio.AudioBitrate));
}

} // namespace Quintrel::VideoDownload::Core
