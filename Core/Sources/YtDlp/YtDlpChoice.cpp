// SPDX-License-Identifier: MIT

#include "YtDlpChoice.h"

#include "YtDlpDescriptions.h"
#include "YtDlpException.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

namespace Quintrel::VideoDownload::Core {

namespace {

using Track = YtDlpFormat::Track;

const QLatin1StringView FlvExtension{"flv"};
constexpr int OriginalLanguage = 10;

// Direct files whose tracks yt-dlp does not know are audio when their type says so.
bool IsAudioExtension(const QString& extension)
{
    static const QStringList audioExtensions{QStringLiteral("m4a"), QStringLiteral("mp3"),  QStringLiteral("aac"),
                                             QStringLiteral("ogg"), QStringLiteral("oga"),  QStringLiteral("opus"),
                                             QStringLiteral("wav"), QStringLiteral("flac"), QStringLiteral("weba"),
                                             QStringLiteral("mka")};
    return audioExtensions.contains(extension);
}

double Bitrate(const YtDlpFormat& format)
{
    return format.TotalBitrate > 0 ? format.TotalBitrate : format.AudioBitrate;
}

// The service's rank of an audio track; tracks without one count as the original.
int LanguageRank(const YtDlpFormat& format)
{
    return format.LanguagePreference.value_or(OriginalLanguage);
}

// A levelled copy is left out where the track itself is there.
bool IsRedundantCopy(const std::vector<YtDlpFormat>& formats, const YtDlpFormat& format)
{
    if (!format.IsLevelledCopy())
        return false;
    const QString track = format.Id.chopped(4);
    return std::any_of(formats.begin(), formats.end(),
                       [&](const YtDlpFormat& other) { return other.Id == track && other.IsDownloadable(); });
}

// The sound a picture is merged with: the best of the original track (the last such format in
// yt-dlp's list, which runs from worst to best), only AAC when asked.
const YtDlpFormat* OriginalSound(const std::vector<YtDlpFormat>& formats, bool aacOnly)
{
    const YtDlpFormat* best = nullptr;
    for (const YtDlpFormat& format : formats) {
        if (!format.IsDownloadable() || !format.IsAudioOnly() || IsRedundantCopy(formats, format)
            || (aacOnly && !YtDlpDescriptions::IsAac(format.AudioCodec)))
            continue;
        if (!best || LanguageRank(format) >= LanguageRank(*best))
            best = &format;
    }
    return best;
}

// The filter text separates its fields with '|': none may come from the answer.
QString FilterSafe(QString text)
{
    return text.replace(u'|', u'/');
}

} // namespace

struct YtDlpChoice::Candidate {
    StreamOffer offer;
    int height = 0;
    double framesPerSecond = 0;
    double bitrate = 0;
    // The place of its (video) format in yt-dlp's list, which runs from worst to best.
    std::size_t order = 0;
    bool aac = false;
    // Of a picture: standard dynamic range, which every screen shows as meant.
    bool sdr = true;
    // Of a sound: the video's original track, or the only one there is.
    bool original = true;
    // The H.264 and AAC merge offered beside the best picture of its height.
    bool playsEverywhere = false;

    // SDR before HDR of the same height and frame rate, and before the merge that plays
    // everywhere; the original sound before the others.
    auto Quality() const
    {
        return std::make_tuple(height, framesPerSecond, sdr, !playsEverywhere, original, bitrate, order);
    }
};

YtDlpChoice::YtDlpChoice(const YtDlpVideo& video, bool audio, bool canMerge)
{
    RequireAVideoThatCanBeSaved(video);
    std::vector<Candidate> candidates = audio ? AudioCandidates(video) : VideoCandidates(video, canMerge);
    if (candidates.empty())
        throw YtDlpException(NothingToOfferMessage(video, audio, canMerge));
    Take(std::move(candidates), audio);
}

// A playlist, a live stream and a premiere have formats too, or none, but nothing that would give
// the user a file now; each gets a message of its own rather than an offer that stays at 0 %.
void YtDlpChoice::RequireAVideoThatCanBeSaved(const YtDlpVideo& video)
{
    const QString& title = video.Title();
    if (video.IsPlaylist())
        throw YtDlpException((video.EntryCount() > 0
                                  ? tr("\"%1\" is a playlist or a channel of %2 videos, not one video.")
                                        .arg(title)
                                        .arg(video.EntryCount())
                                  : tr("\"%1\" is a playlist or a channel, not one video.").arg(title))
                             + u' ' + tr("Open one of its videos and paste the address of that video."));
    if (video.LiveStatus() == QLatin1String("is_live"))
        throw YtDlpException(tr("\"%1\" is a live stream: it can be saved once it has ended.").arg(title));
    if (video.LiveStatus() == QLatin1String("is_upcoming")) {
        if (const std::optional<QDateTime> start = video.StartsAt())
            throw YtDlpException(tr("\"%1\" has not begun yet: it starts at %2, and can be saved once it has ended.")
                                     .arg(title, QLocale().toString(start->toLocalTime(), QLocale::ShortFormat)));
        throw YtDlpException(tr("\"%1\" has not begun yet: it can be saved once it has been shown.").arg(title));
    }
}

bool YtDlpChoice::FfmpegOnPath()
{
    return !QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty();
}

std::vector<YtDlpChoice::Candidate> YtDlpChoice::VideoCandidates(const YtDlpVideo& video, bool canMerge)
{
    const std::vector<YtDlpFormat>& formats = video.Formats();
    std::vector<Candidate> candidates;
    // Of each height the best picture (the last in yt-dlp's list) in SDR, in HDR, and in H.264.
    struct Pictures {
        std::optional<std::size_t> sdr;
        std::optional<std::size_t> hdr;
        std::optional<std::size_t> h264;
    };
    std::map<int, Pictures> pictures;
    for (std::size_t index = 0; index < formats.size(); ++index) {
        const YtDlpFormat& format = formats[index];
        if (!format.IsDownloadable())
            continue;
        if (format.IsMuxed()) {
            candidates.push_back(
                {{format.Id, format.Extension, YtDlpDescriptions::Video(format.Extension, format, format)},
                 format.Height,
                 format.FramesPerSecond,
                 Bitrate(format),
                 index,
                 false,
                 !format.IsHdr()});
        } else if (format.IsVideoOnly()) {
            Pictures& height = pictures[format.Height];
            (format.IsHdr() ? height.hdr : height.sdr) = index;
            if (!format.IsHdr() && YtDlpDescriptions::IsH264(format.VideoCodec))
                height.h264 = index;
        }
    }
    const YtDlpFormat* sound = OriginalSound(formats, false);
    if (!canMerge || !sound)
        return candidates;
    const YtDlpFormat* aacSound = OriginalSound(formats, true);
    for (const auto& [height, best] : pictures) {
        for (const std::optional<std::size_t>& picture : {best.sdr, best.hdr})
            if (picture)
                candidates.push_back(Merged(formats, *picture, *sound, false));
        // The one merge that every player and editor takes, where the best SDR is not that already.
        if (best.h264 && aacSound && !(best.sdr == best.h264 && sound == aacSound))
            candidates.push_back(Merged(formats, *best.h264, *aacSound, true));
    }
    return candidates;
}

YtDlpChoice::Candidate YtDlpChoice::Merged(const std::vector<YtDlpFormat>& formats, std::size_t pictureIndex,
                                           const YtDlpFormat& sound, bool playsEverywhere)
{
    const YtDlpFormat& picture = formats[pictureIndex];
    const bool mp4 = YtDlpDescriptions::IsH264(picture.VideoCodec) && YtDlpDescriptions::IsAac(sound.AudioCodec);
    const QString extension = mp4 ? QStringLiteral("mp4") : QStringLiteral("mkv");
    QString description = YtDlpDescriptions::Video(extension, picture, sound);
    if (playsEverywhere)
        description += tr(" (plays everywhere)");
    return {{picture.Id + u'+' + sound.Id, extension, description},
            picture.Height,
            picture.FramesPerSecond,
            Bitrate(picture) + Bitrate(sound),
            pictureIndex,
            false,
            !picture.IsHdr(),
            true,
            playsEverywhere};
}

std::vector<YtDlpChoice::Candidate> YtDlpChoice::AudioCandidates(const YtDlpVideo& video)
{
    const std::vector<YtDlpFormat>& formats = video.Formats();
    std::vector<Candidate> candidates;
    const YtDlpFormat* original = OriginalSound(formats, false);
    const int originalRank = original ? LanguageRank(*original) : OriginalLanguage;
    for (std::size_t index = 0; index < formats.size(); ++index) {
        const YtDlpFormat& format = formats[index];
        if (!format.IsDownloadable() || IsRedundantCopy(formats, format))
            continue;
        const bool aac = YtDlpDescriptions::IsAac(format.AudioCodec);
        const bool unknownTracks = format.Video() == Track::Unknown && format.Audio() == Track::Unknown;
        if (format.IsAudioOnly() || (unknownTracks && IsAudioExtension(format.Extension))) {
            const bool aacFile = aac || (format.Audio() == Track::Unknown && format.Extension == QLatin1String("m4a"));
            candidates.push_back({{format.Id, format.Extension, YtDlpDescriptions::Audio(format)},
                                  0,
                                  0,
                                  Bitrate(format),
                                  index,
                                  aacFile,
                                  true,
                                  LanguageRank(format) >= originalRank});
        } else if (format.Extension == FlvExtension && format.Audio() != Track::Absent) {
            // Which codec an FLV file of unknown tracks holds shows only once it is there; MP3 is
            // the FLV audio of most such files.
            const QString extension = aac ? QStringLiteral("aac") : QStringLiteral("mp3");
            candidates.push_back(
                {{format.Id, extension, YtDlpDescriptions::FlvAudio(format), AfterTransfer::ExtractFlvAudio},
                 0,
                 0,
                 format.AudioBitrate,
                 index,
                 aac});
        }
    }
    return candidates;
}

void YtDlpChoice::Take(std::vector<Candidate> candidates, bool audio)
{
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.Quality() > b.Quality(); });
    QHash<QString, int> uses;
    for (const Candidate& candidate : candidates)
        ++uses[candidate.offer.Description];
    for (Candidate& candidate : candidates) {
        // Two formats that read alike ("251" and "251-drc") are told apart by their ids.
        if (uses.value(candidate.offer.Description) > 1)
            candidate.offer.Description += QStringLiteral(" [") + candidate.offer.Id + u']';
        candidate.offer.Description = FilterSafe(candidate.offer.Description);
        candidate.offer.Extension = FilterSafe(candidate.offer.Extension);
        offers.push_back(candidate.offer);
    }
    // The best SDR picture; of sounds, the original track's best AAC, else its best, else the best AAC.
    const std::vector<std::function<bool(const Candidate&)>> preferences =
        audio
            ? std::vector<std::function<bool(const Candidate&)>>{[](const Candidate& c) { return c.aac && c.original; },
                                                                 [](const Candidate& c) { return c.original; },
                                                                 [](const Candidate& c) { return c.aac; }}
            : std::vector<std::function<bool(const Candidate&)>>{[](const Candidate& c) { return c.sdr; }};
    for (const auto& preferred : preferences) {
        const auto found = std::find_if(candidates.begin(), candidates.end(), preferred);
        if (found != candidates.end()) {
            preselected = static_cast<std::size_t>(found - candidates.begin());
            return;
        }
    }
}

QString YtDlpChoice::NothingToOfferMessage(const YtDlpVideo& video, bool audio, bool canMerge)
{
    QString text = audio ? tr("yt-dlp found no audio of this video that can be saved without re-encoding.")
                         : tr("yt-dlp found no video with sound that can be saved for this address.");
    const std::vector<YtDlpFormat>& formats = video.Formats();
    const auto has = [&](bool (YtDlpFormat::*kind)() const) {
        return std::any_of(formats.begin(), formats.end(),
                           [&](const YtDlpFormat& format) { return format.IsDownloadable() && (format.*kind)(); });
    };
    if (!audio && !canMerge && has(&YtDlpFormat::IsVideoOnly) && has(&YtDlpFormat::IsAudioOnly))
        text += u' '
                + tr("Its picture and sound come apart, and yt-dlp puts them together only with ffmpeg: "
                     "install ffmpeg (apt-get install ffmpeg) and try again.");
    QStringList listed;
    for (const YtDlpFormat& format : formats) {
        if (!format.IsStoryboard)
            listed << YtDlpDescriptions::Listing(format);
    }
    if (listed.isEmpty())
        return text + u' ' + tr("It lists no formats for it.");
    return text + u' ' + tr("It lists these formats:") + u'\n' + listed.join(u'\n');
}

} // namespace Quintrel::VideoDownload::Core
