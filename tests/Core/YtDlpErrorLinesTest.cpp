// SPDX-License-Identifier: MIT

#include "Core/Sources/YtDlp/YtDlpErrorLines.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QFile>

namespace Quintrel::VideoDownload::Core {
namespace {

// Feeds recorded and made-up error output of yt-dlp to YtDlpErrorLines and checks which of its
// lines are kept. The last line that begins with "ERROR: " comes back without that mark, and a
// chosen few warnings are collected. The tests call Read for each piece of output, then Finish,
// then the getters; Finish has to come before them, as a last line without a line break is still
// to be taken in. Recorded fetches a sample from the test data; one that cannot be opened fails
// the test but does not stop it.
QByteArray Recorded(const char* name)
{
    QFile file(QStringLiteral(TEST_DATA_DIR "/ytdlp/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

TEST(YtDlpErrorLines, TheLastErrorLineWithoutItsMarkOrTheRequestToReportABug)
{
    const struct {
        QByteArray output;
        const char* lastError;
    } rows[] = {
        {Recorded("generic-404.stderr"),
         "[generic] None: Unable to download webpage: HTTP Error 404: File not found (caused by <HTTPError 404: "
         "'File not found'>)"},
        // Warnings before it, and a retry that failed in another way.
        {Recorded("proxy-refused.stderr"),
         "[youtube:tab] videoplayback: Unable to download API page: <urlopen error Tunnel connection failed: 405 "
         "Method Not Allowed> (caused by URLError(OSError('Tunnel connection failed: 405 Method Not Allowed')))"},
        {"ERROR: first\nWARNING: between\nERROR: second\n", "second"},
        {"WARNING: only a warning\n", ""},
        // A child that died in the middle of its line.
        {"ERROR: connection reset by pe", "connection reset by pe"},
        {"no ERROR: at the start\n", ""},
    };
    for (const auto& row : rows) {
        // The output in one piece is checked against the row first, so that it can serve as the
        // measure for the byte by byte reading below.
        YtDlpErrorLines whole;
        whole.Read(row.output);
        whole.Finish();
        EXPECT_EQ(whole.LastError(), QString::fromUtf8(row.lastError)) << row.output.toStdString();
        // Read byte by byte, as a pipe may hand it over.
        YtDlpErrorLines pieces;
        for (char byte : row.output)
            pieces.Read(QByteArray(1, byte));
        pieces.Finish();
        EXPECT_EQ(pieces.LastError(), whole.LastError());
    }
}

// The warnings after which the user gets less than the video has are kept, each once, in pieces
// of any size; the others are not.
TEST(YtDlpErrorLines, KeepsTheWarningsThatChangeWhatIsOffered)
{
    // Six warnings go in and four come out: the line about falling back is dropped, and the solver
    // script line, there twice, counts once.
    const QByteArray output =
        "WARNING: [youtube] sErViCe0001: No supported JavaScript runtime could be found. Only deno is enabled by "
        "default\n"
        "WARNING: [youtube] sErViCe0001: Some web client https formats have been skipped as they are missing a url. "
        "YouTube may have enabled the SABR-only streaming experiment. Some formats may be missing\n"
        "WARNING: [youtube] Remote components challenge solver script (deno) were skipped\n"
        "WARNING: [youtube] Falling back to generic n function search\n"
        "WARNING: You are using an outdated version of yt-dlp; it is older than 90 days\n"
        "WARNING: [youtube] Remote components challenge solver script (deno) were skipped\n";
    YtDlpErrorLines lines;
    // The mark "WARNING: " has nine characters, so a piece of seven never holds it whole. The last
    // piece is shorter, as mid() stops at the end.
    for (qsizetype at = 0; at < output.size(); at += 7)
        lines.Read(output.mid(at, 7));
    lines.Finish();

    const QStringList warnings = lines.Warnings();
    // An assertion, because the indexes below would run past the end of a shorter list.
    ASSERT_EQ(warnings.size(), 4) << warnings.join(u"\n").toStdString();
    EXPECT_TRUE(warnings[0].startsWith(QStringLiteral("[youtube] sErViCe0001: No supported JavaScript runtime")));
    EXPECT_TRUE(warnings[1].endsWith(QStringLiteral("Some formats may be missing")));
    EXPECT_TRUE(warnings[2].startsWith(QStringLiteral("[youtube] Remote components")));
    EXPECT_TRUE(warnings[3].endsWith(QStringLiteral("older than 90 days")));
    EXPECT_TRUE(lines.LastError().isEmpty());
}

} // namespace
} // namespace Quintrel::VideoDownload::Core
