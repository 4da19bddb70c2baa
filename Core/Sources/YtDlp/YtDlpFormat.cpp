// SPDX-License-Identifier: MIT

#include "YtDlpFormat.h"

#include <QJsonValue>
#include <QUrl>

#include <cmath>

namespace Quintrel::VideoDownload::Core {

namespace {

// Turns one format object of yt-dlp's JSON into a YtDlpFormat and judges whether it can be
// offered. Reading is lenient: a missing or mistyped field becomes empty, 0, false or none instead
// of an error. The codec fields keep "no such track" apart from "not known", and the track states
// are derived from them on each call. FromJson sets the storyboard flag last, as it needs the
// protocol, extension and codecs in place, and IsDownloadable relies on that flag.
const QLatin1StringView AbsentCodec{"none"};
const QLatin1StringView StoryboardProtocol{"mhtml"};

// Null, a missing key and a value that is not text all give none, which TrackOf later reads as
// unknown.
std::optional<QString> OptionalText(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

// Null, texts, negative and non-finite values all become 0, the value that stands for unknown in
// the numeric fields.
double Number(const QJsonValue& value)
{
    const double number = value.toDouble(0);
    return std::isfinite(number) && number > 0 ? number : 0;
}

std::optional<qint64> ByteCount(const QJsonObject& format)
{
    for (const char* key : {"filesize", "filesize_approx"}) {
        const double size = Number(format.value(QLatin1String(key)));
        // A size below one byte counts as not given, so the loop goes on from the exact size to
        // the estimate. With "filesize" null and "filesize_approx" 1048576.4 the result is
        // 1048576.
        if (size >= 1)
            return static_cast<qint64>(std::llround(size));
    }
    return std::nullopt;
}

// True, or a text such as "maybe": anything but false or nothing counts as protected.
bool ProtectedByDrm(const QJsonValue& value)
{
    if (value.isBool())
        return value.toBool();
    return value.isString() && !value.toString().isEmpty();
}

} // namespace

YtDlpFormat YtDlpFormat::FromJson(const QJsonObject& format)
{
    YtDlpFormat result;
    // Ids are texts, yet a hand-written answer may give a number.
    const QJsonValue id = format.value(QLatin1String("format_id"));
    result.Id = id.isDouble() ? QString::number(id.toInteger()) : id.toString();
    result.Extension = format.value(QLatin1String("ext")).toString().toLower();
    result.Url = format.value(QLatin1String("url")).toString();
    result.Protocol = format.value(QLatin1String("protocol")).toString();
    result.VideoCodec = OptionalText(format.value(QLatin1String("vcodec")));
    result.AudioCodec = OptionalText(format.value(QLatin1String("acodec")));
    result.Height = static_cast<int>(Number(format.value(QLatin1String("height"))));
    result.FramesPerSecond = Number(format.value(QLatin1String("fps")));
    result.AudioBitrate = Number(format.value(QLatin1String("abr")));
    result.TotalBitrate = Number(format.value(QLatin1String("tbr")));
    result.Size = ByteCount(format);
    result.HasDrm = ProtectedByDrm(format.value(QLatin1String("has_drm")));
    result.DynamicRange = format.value(QLatin1String("dynamic_range")).toString();
    result.Language = format.value(QLatin1String("language")).toString();
    const QJsonValue availableAt = format.value(QLatin1String("available_at"));
    if (availableAt.isDouble())
        result.AvailableAt = availableAt.toInteger();
    const QJsonValue preference = format.value(QLatin1String("language_preference"));
    if (preference.isDouble())
        result.LanguagePreference = preference.toInt();
    // Both tracks must be stated as "none" for the last test. A direct file with null codecs is
    // Unknown on both and so is not taken for a storyboard.
    result.IsStoryboard = result.Protocol == StoryboardProtocol || result.Extension == StoryboardProtocol
                          || (result.Video() == Track::Absent && result.Audio() == Track::Absent);
    return result;
}

bool YtDlpFormat::IsHdr() const
{
    return !DynamicRange.isEmpty() && DynamicRange.compare(QLatin1String("SDR"), Qt::CaseInsensitive) != 0;
}

bool YtDlpFormat::IsDownloadable() const
{
    const QUrl address(Url, QUrl::TolerantMode);
    const QString scheme = address.scheme().toLower();
    const bool webAddress = address.isValid() && !address.host().isEmpty()
                            && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
    return webAddress && !HasDrm && !IsStoryboard && !Id.isEmpty();
}

YtDlpFormat::Track YtDlpFormat::TrackOf(const std::optional<QString>& codec)
{
    // Empty text is treated like a missing codec. "none" in any letter case is Absent, and other
    // text, such as "opus", is Present.
    if (!codec || codec->isEmpty())
        return Track::Unknown;
    return codec->compare(AbsentCodec, Qt::CaseInsensitive) == 0 ? Track::Absent : Track::Present;
}

} // namespace Quintrel::VideoDownload::Core
