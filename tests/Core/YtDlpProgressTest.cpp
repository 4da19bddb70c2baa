// SPDX-License-Identifier: MIT

#include "Core/Sources/YtDlp/YtDlpProgress.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace Quintrel::VideoDownload::Core {
namespace {

// Feeds YtDlpProgress the lines that yt-dlp prints from the program's own templates and checks the
// byte counts and the file path read from them. Video supplies the sizes known from the lookup:
// 1000 bytes for format 137, about 200 for 140 and none for 18. Line fills the real template, so
// the tests follow a change of its layout as long as the placeholders stay. A YtDlpProgress
// remembers the formats it has seen, so the lines must come in the order of a download.
const YtDlpVideo Video = YtDlpVideo::FromJson(R"({"id": "x", "formats": [
    {"format_id": "137", "filesize": 1000}, {"format_id": "140", "filesize_approx": 200},
    {"format_id": "18"}]})");

// A line as yt-dlp renders the template: its fields in place of the placeholders.
QString Line(const char* status, const char* downloaded, const char* total, const char* estimate, const char* format)
{
    // "download:" tells yt-dlp when to use the template and is not printed, so it is cut off. Each
    // placeholder is replaced with its closing ")s", so the one for total_bytes does not touch
    // total_bytes_estimate.
    return YtDlpProgress::Template()
        .mid(QStringLiteral("download:").size())
        .replace(QStringLiteral("%(progress.status)s"), QLatin1String(status))
        .replace(QStringLiteral("%(progress.downloaded_bytes)s"), QLatin1String(downloaded))
        .replace(QStringLiteral("%(progress.total_bytes)s"), QLatin1String(total))
        .replace(QStringLiteral("%(progress.total_bytes_estimate)s"), QLatin1String(estimate))
        .replace(QStringLiteral("%(info.format_id)s"), QLatin1String(format));
}

TEST(YtDlpProgress, OneFormatReportsItsBytesAndItsTotalOrEstimate)
{
    // "NA" is what yt-dlp prints for a field it does not have. The exact total is used if there is
    // one, then the estimate, which may have decimals, and -1 if both are missing. With 900 bytes
    // received against an estimate of 800, the total is raised to 900.
    const struct {
        QString line;
        qint64 received;
        qint64 total;
    } rows[] = {
        // No size anywhere: unknown, as for a server that sends no length.
        {Line("downloading", "100", "NA", "NA", "18"), 100, -1},
        {Line("downloading", "200", "400", "NA", "18"), 200, 400},
        {Line("downloading", "300", "NA", "800.0", "18"), 300, 800},
        // An estimate that fell short never reads as more than done.
        {Line("downloading", "900", "NA", "800", "18"), 900, 900},
        {Line("finished", "1000", "1000", "NA", "18"), 1000, 1000},
    };
    YtDlpProgress progress(Video, QStringLiteral("18"));
    for (const auto& row : rows) {
        const auto report = progress.Read(row.line);
        ASSERT_TRUE(report.has_value()) << row.line.toStdString();
        EXPECT_EQ(report->BytesReceived(), row.received) << row.line.toStdString();
        EXPECT_EQ(report->TotalBytesToReceive(), row.total) << row.line.toStdString();
    }
}

TEST(YtDlpProgress, LinesThatDoNotParseAreNoReports)
{
    // Refused are a line without the mark, one with fields missing, and a byte count that is
    // absent, no number, negative, too large for 64 bits like 1e300, or has a blank inside.
    YtDlpProgress progress(Video, QStringLiteral("18"));
    for (const QString& line :
         {QString(), QStringLiteral("[download]  12.5% of 10.00MiB at 1.00MiB/s ETA 00:09"),
          QStringLiteral("[videodownload-progress] downloading"), Line("downloading", "NA", "NA", "NA", "18"),
          Line("downloading", "lots", "400", "NA", "18"), Line("downloading", "-5", "400", "NA", "18"),
          Line("downloading", "1e300", "400", "NA", "18"), Line("downloading", "1 2", "400", "NA", "18"),
          QStringLiteral("[videodownload-file] /tmp/x.mp4")})
        EXPECT_FALSE(progress.Read(line).has_value()) << line.toStdString();
}

TEST(YtDlpProgress, MergedFormatsAddUpWithTheLookupsSizesForWhatHasNotStarted)
{
    // The ids joined by "+" name the formats to expect, so the size of 140 counts before its first
    // line arrives.
    YtDlpProgress progress(Video, QStringLiteral("137+140"));
    // At first 137 has no total of its own, so the lookup's 1000 + 200 = 1200 stands. When 140
    // reports 100 of 250 bytes, the finished 1000 is added to give 1100, and its own 250 replaces
    // the lookup's 200, giving 1250.
    const struct {
        QString line;
        qint64 received;
        qint64 total;
    } rows[] = {
        {Line("downloading", "500", "NA", "NA", "137"), 500, 1200},
        {Line("finished", "1000", "1000", "NA", "137"), 1000, 1200},
        {Line("downloading", "100", "250", "NA", "140"), 1100, 1250},
        {Line("finished", "250", "250", "NA", "140"), 1250, 1250},
    };
    for (const auto& row : rows) {
        const auto report = progress.Read(row.line);
        ASSERT_TRUE(report.has_value());
        EXPECT_EQ(report->BytesReceived(), row.received) << row.line.toStdString();
        EXPECT_EQ(report->TotalBytesToReceive(), row.total) << row.line.toStdString();
    }
}

TEST(YtDlpProgress, TheFilePathLineGivesThePath)
{
    // As with the progress template, the part up to the colon is for yt-dlp and does not appear in
    // the printed line.
    const QString line = YtDlpProgress::FilePathTemplate()
                             .mid(QStringLiteral("after_move:").size())
                             .replace(QStringLiteral("%(filepath)s"), QStringLiteral("/tmp/a b/download.mp4"));
    // The blank in the path must survive. The same path without the mark gives nothing, and
    // neither does a progress line, so the two kinds of line cannot be confused.
    EXPECT_EQ(YtDlpProgress::FilePath(line), QStringLiteral("/tmp/a b/download.mp4"));
    EXPECT_EQ(YtDlpProgress::FilePath(QStringLiteral("/tmp/a b/download.mp4")), std::nullopt);
    EXPECT_EQ(YtDlpProgress::FilePath(Line("finished", "1", "1", "NA", "18")), std::nullopt);
}

} // namespace
} // namespace Quintrel::VideoDownload::Core
