// SPDX-License-Identifier: MIT

#include "Core/Sources/YtDlp/YtDlpErrorLines.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QFile>

namespace Quintrel::VideoDownload::Core {
namespace {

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

} // namespace
} // namespace Quintrel::VideoDownload::Core
