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
#include <map>
#include <tuple>

namespace Quintrel::VideoDownload::Core {

namespace {

using Track = YtDlpFormat::Track;

const QLatin1StringView FlvExtension{"flv"};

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

    auto Quality() const { return std::make_tuple(height, framesPerSecond, bitrate, order); }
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
    const YtDlpFormat* bestAudio = nullptr;
    // The best video-only format of each height: the last one in yt-dlp's list.
    std::map<int, std::size_t> bestVideoOfHeight;
    for (std::size_t index = 0; index < formats.size(); ++index) {
        const YtDlpFormat& format = formats[index];
        if (!format.IsDownloadable())
            continue;
        if (format.IsMuxed())
            candidates.push_back(
                {{format.Id, format.Extension, YtDlpDescriptions::Video(format.Extension, format, format)},
                 format.Height,
                 format.FramesPerSecond,
                 Bitrate(format),
                 index});
        else if (format.IsAudioOnly())
            bestAudio = &format;
        else if (format.IsVideoOnly())
            bestVideoOfHeight[format.Height] = index;
    }
    if (!canMerge || !bestAudio)
        return candidates;
    for (const auto& [height, index] : bestVideoOfHeight) {
        const YtDlpFormat& picture = formats[index];
        const bool mp4 = YtDlpDescriptions::IsH264(picture.VideoCodec)
                         && YtDlpDescriptions::IsAac(bestAudio->AudioCodec);
        const QString extension = mp4 ? QStringLiteral("mp4") : QStringLiteral("mkv");
        candidates.push_back(
            {{picture.Id + u'+' + bestAudio->Id, extension, YtDlpDescriptions::Video(extension, picture, *bestAudio)},
             height,
             picture.FramesPerSecond,
             Bitrate(picture) + Bitrate(*bestAudio),
             index});
    }
    return candidates;
}

std::vector<YtDlpChoice::Candidate> YtDlpChoice::AudioCandidates(const YtDlpVideo& video)
{
    const std::vector<YtDlpFormat>& formats = video.Formats();
    std::vector<Candidate> candidates;
    for (std::size_t index = 0; index < formats.size(); ++index) {
        const YtDlpFormat& format = formats[index];
        if (!format.IsDownloadable())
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
                                  aacFile});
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
    if (!audio)
        return;
    const auto bestAac = std::find_if(candidates.begin(), candidates.end(), [](const Candidate& c) { return c.aac; });
    if (bestAac != candidates.end())
        preselected = static_cast<std::size_t>(bestAac - candidates.begin());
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
