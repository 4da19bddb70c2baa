// SPDX-License-Identifier: MIT

#include "YtDlpProgress.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace Quintrel::VideoDownload::Core {

namespace {

// Turns the lines yt-dlp prints into one running sum. The constructor makes a part for each format
// id in the selector, Read overwrites the figures of the part its line names, and Sum adds up the
// parts afresh. The templates put these marks at the start of a line and Read and FilePath look
// for the same constants, so the two sides cannot drift apart.
const QLatin1StringView ProgressMark{"[videodownload-progress]"};
// The space at the end belongs to the mark, so FilePath cuts it off with the mark and the path
// starts at its first character.
const QLatin1StringView FileMark{"[videodownload-file] "};
// Mark, status, downloaded, total, estimate, format id.
constexpr qsizetype ProgressFields = 6;

// yt-dlp prints "NA" for a value it does not have, and sizes may come as decimals ("1234.0").
std::optional<qint64> ByteCount(const QString& field)
{
    bool parsed = false;
    const double value = field.toDouble(&parsed);
    if (!parsed || !std::isfinite(value) || value < 0 || value > 1e18)
        return std::nullopt;
    return static_cast<qint64>(std::llround(value));
}

} // namespace

QString YtDlpProgress::Template()
{
    return QStringLiteral("download:") + ProgressMark
           + QStringLiteral(" %(progress.status)s %(progress.downloaded_bytes)s %(progress.total_bytes)s "
                            "%(progress.total_bytes_estimate)s %(info.format_id)s");
}

QString YtDlpProgress::FilePathTemplate()
{
    return QStringLiteral("after_move:") + FileMark + QStringLiteral("%(filepath)s");
}

std::optional<QString> YtDlpProgress::FilePath(const QString& line)
{
    if (!line.startsWith(FileMark) || line.size() == FileMark.size())
        return std::nullopt;
    return line.mid(FileMark.size());
}

YtDlpProgress::YtDlpProgress(const YtDlpVideo& video, const QString& selector)
{
    for (const QString& formatId : selector.split(u'+', Qt::SkipEmptyParts)) {
        // An id the lookup does not know still gets a part; its size stays unknown until a
        // progress line brings one.
        const YtDlpFormat* format = video.Format(formatId);
        parts.push_back({formatId, 0, format ? format->Size : std::nullopt});
    }
}

std::optional<DownloadProgressChangedEventArgs> YtDlpProgress::Read(const QString& line)
{
    const QStringList fields = line.trimmed().split(u' ', Qt::SkipEmptyParts);
    if (fields.size() != ProgressFields || fields[0] != ProgressMark)
        return std::nullopt;
    // Checked before PartOf, so that a line without a byte count adds no part.
    const std::optional<qint64> received = ByteCount(fields[2]);
    if (!received)
        return std::nullopt;
    // The exact total wins over the estimate. Where a line has neither, the part keeps the total
    // it had.
    std::optional<qint64> total = ByteCount(fields[3]);
    if (!total)
        total = ByteCount(fields[4]);
    Part& part = PartOf(fields[5]);
    part.received = *received;
    if (total)
        part.total = total;
    return Sum();
}

YtDlpProgress::Part& YtDlpProgress::PartOf(const QString& formatId)
{
    const auto found = std::find_if(parts.begin(), parts.end(),
                                    [&](const Part& part) { return part.formatId == formatId; });
    if (found != parts.end())
        return *found;
    // A selection of one format may report it under another name; its progress is the whole.
    if (parts.size() == 1 && parts[0].received == 0) {
        parts[0].formatId = formatId;
        return parts[0];
    }
    parts.push_back({formatId, 0, std::nullopt});
    return parts.back();
}

DownloadProgressChangedEventArgs YtDlpProgress::Sum() const
{
    qint64 received = 0;
    qint64 total = 0;
    bool totalKnown = true;
    for (const Part& part : parts) {
        received += part.received;
        if (part.total)
            total += std::max(*part.total, part.received);
        else
            totalKnown = false;
    }
    // With 137 at 50 of 100 bytes and 140 at 0 of 10, this gives 50 of 110.
    return DownloadProgressChangedEventArgs(received, totalKnown ? std::max(total, received) : -1);
}

} // namespace Quintrel::VideoDownload::Core
