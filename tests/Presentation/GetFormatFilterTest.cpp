// SPDX-License-Identifier: MIT

#include "Presentation/VideoDownloader.h"

#include "tests/support/QStringPrinter.h"

#include <QMap>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

namespace {

using Quintrel::VideoDownload::Presentation::VideoDownloader;

const std::set<int> VideoItags{5, 6, 13, 17, 18, 22, 34, 35, 36, 37, 38, 43, 44, 45, 46, 82, 84};
const std::set<int> AudioItags{5, 6, 34, 35};

std::set<int> ItagsWithEntry(bool audio)
{
    std::set<int> itags;
    for (int itag = 0; itag <= 255; ++itag) {
        if (!VideoDownloader::GetFormatFilter(static_cast<std::uint8_t>(itag), audio).isEmpty())
            itags.insert(itag);
    }
    return itags;
}

TEST(GetFormatFilter, VideoEntriesExactlyForTheVideoFormats)
{
    EXPECT_EQ(ItagsWithEntry(false), VideoItags);
}

TEST(GetFormatFilter, AudioEntriesExactlyForTheFlashFormats)
{
    EXPECT_EQ(ItagsWithEntry(true), AudioItags);
}

// The user tells the streams apart by the entries alone, so no two may read the same, not even the
// video and the audio entry of one format.
TEST(GetFormatFilter, NoTwoEntriesAlike)
{
    QMap<QString, QString> seen;
    QMap<QString, QString> seenDescriptions;
    for (const bool audio : {false, true}) {
        for (int itag = 0; itag <= 255; ++itag) {
            const QString entry = VideoDownloader::GetFormatFilter(static_cast<std::uint8_t>(itag), audio);
            if (entry.isEmpty())
                continue;
            const QString where = QStringLiteral("%1 %2").arg(itag).arg(audio ? u"audio" : u"video");
            EXPECT_FALSE(seen.contains(entry)) << where.toStdString() << " repeats " << seen.value(entry).toStdString();
            const QString description = entry.section(u'|', 0, 0);
            EXPECT_FALSE(seenDescriptions.contains(description))
                << where.toStdString() << " reads like " << seenDescriptions.value(description).toStdString();
            seen.insert(entry, where);
            seenDescriptions.insert(description, where);
        }
    }
}

// Each entry is one description|pattern pair and the separator after it, so that the job's
// concatenation, less its last character, is a filter the save dialog takes.
TEST(GetFormatFilter, EveryEntryIsOnePairAndItsSeparator)
{
    static const QRegularExpression pair(QStringLiteral("^[^|]+\\|\\*\\.[a-z0-9]+\\|$"));
    for (const bool audio : {false, true}) {
        for (int itag = 0; itag <= 255; ++itag) {
            const QString entry = VideoDownloader::GetFormatFilter(static_cast<std::uint8_t>(itag), audio);
            SCOPED_TRACE(testing::Message() << "itag " << itag << (audio ? " audio" : " video"));
            if (!entry.isEmpty()) {
                EXPECT_TRUE(pair.match(entry).hasMatch()) << entry.toStdString();
            }
        }
    }
}

// The audio of the older FLV formats is MP3, that of 34 and 35 AAC: the pattern names what is written.
TEST(GetFormatFilter, AudioEntriesNameTheCodecsFiles)
{
    const QMap<int, QString> patterns{{5, QStringLiteral("*.mp3")},
                                      {6, QStringLiteral("*.mp3")},
                                      {34, QStringLiteral("*.aac")},
                                      {35, QStringLiteral("*.aac")}};
    for (auto it = patterns.cbegin(); it != patterns.cend(); ++it) {
        SCOPED_TRACE(testing::Message() << "itag " << it.key());
        EXPECT_EQ(VideoDownloader::GetFormatFilter(static_cast<std::uint8_t>(it.key()), true).section(u'|', 1, 1),
                  it.value());
    }
}

} // namespace
