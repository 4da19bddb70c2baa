// SPDX-License-Identifier: MIT

#include "YtDlpErrorLines.h"

#include <algorithm>
#include <iterator>

namespace Quintrel::VideoDownload::Core {

namespace {

const QByteArray ErrorMark = QByteArrayLiteral("ERROR:");
const QByteArray WarningMark = QByteArrayLiteral("WARNING:");
// The warnings after which the user gets less than the video has, or soon will.
constexpr const char* WarningsThatMatter[] = {"JavaScript runtime", "remote component", "formats may be missing",
                                              "older than 90 days"};
// What yt-dlp adds to an error it takes for its own bug; its advice does not fit every install.
const QLatin1StringView BugReportRequest{"; please report this issue on"};
// A line longer than this is no message for a person; only its start is kept.
constexpr qsizetype LongestLine = 4096;

} // namespace

void YtDlpErrorLines::Read(const QByteArray& bytes)
{
    pending += bytes;
    qsizetype end;
    while ((end = pending.indexOf('\n')) >= 0) {
        TakeLine(pending.left(end));
        pending.remove(0, end + 1);
    }
    if (pending.size() > LongestLine) {
        TakeLine(pending);
        pending.clear();
    }
}

void YtDlpErrorLines::Finish()
{
    TakeLine(pending);
    pending.clear();
}

void YtDlpErrorLines::TakeLine(const QByteArray& line)
{
    const QString text = QString::fromUtf8(line.left(LongestLine)).trimmed();
    if (text.isEmpty())
        return;
    lastLine = text;
    if (text.startsWith(QLatin1String(WarningMark))) {
        TakeWarning(text.mid(WarningMark.size()).trimmed());
        return;
    }
    if (!text.startsWith(QLatin1String(ErrorMark)))
        return;
    QString error = text.mid(ErrorMark.size()).trimmed();
    const qsizetype request = error.indexOf(BugReportRequest);
    if (request >= 0)
        error.truncate(request);
    lastError = error;
}

void YtDlpErrorLines::TakeWarning(const QString& warning)
{
    const bool matters = std::any_of(std::begin(WarningsThatMatter), std::end(WarningsThatMatter),
                                     [&warning](const char* part) {
                                         return warning.contains(QLatin1String(part), Qt::CaseInsensitive);
                                     });
    if (matters && !warnings.contains(warning))
        warnings << warning;
}

} // namespace Quintrel::VideoDownload::Core
