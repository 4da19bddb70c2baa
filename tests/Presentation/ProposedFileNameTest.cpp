// SPDX-License-Identifier: MIT

#include "Presentation/ProposedFileName.h"

#include "tests/support/QStringPrinter.h"

#include <QFile>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using Quintrel::VideoDownload::Presentation::ProposedFileName;

// The names expected from the video id end before "&feature", so the id is the value of v alone
// and not the rest of the query.
const QString page = QStringLiteral("http://www.youtube.com/watch?v=dQw4w9WgXcQ&feature=share");
// The name of last resort, when neither the title nor the video id yields one.
const QString fallback = QStringLiteral("video");

// One title with its page and the whole name expected for it. The name also becomes part of the
// gtest test name, so it must be unique and made of letters and digits.
struct NameCase {
    const char* name;
    QString title;
    // Matters where the title itself cannot be used, as with "..." or "~"; an empty title gives
    // the fallback although the page has an id.
    QString pageAddress;
    // Without its dot, which the proposed name adds and which counts towards the length.
    QString extension;
    QString expected;
};

// Shows the case by name in gtest's messages instead of as raw bytes.
void PrintTo(const NameCase& given, std::ostream* out)
{
    *out << given.name;
}

class ProposedFileNameTest : public ::testing::TestWithParam<NameCase> {};

// Runs once for each NameCase in the list at the end.
TEST_P(ProposedFileNameTest, IsTheTitleWithTheExtensionAsOneNameTheFileSystemTakes)
{
    const NameCase& given = GetParam();

    const QString proposed = ProposedFileName::For(given.title, given.pageAddress, fallback, given.extension);

    EXPECT_EQ(proposed, given.expected);
    // Common Linux file systems limit a name to 255 bytes, not characters, so the encoded form is
    // measured. This holds for every case, also where the expected text was written wrongly.
    EXPECT_LE(QFile::encodeName(proposed).size(), 255);
}

// Three bytes each in UTF-8.
const QString cjk = QStringLiteral("\u97f3\u697d").repeated(50);
// "e" and a combining acute accent: one character to a reader, three bytes.
const QString accented = QStringLiteral("e\u0301").repeated(100);
// Outside the 16-bit range: two UTF-16 units and four bytes each.
const QString faces = QStringLiteral("\U0001F600").repeated(70);

// A title that starts with a dot or "~" gives way to the video id, and an id of that kind to the
// fallback. Cuts fall between whole characters as a reader sees them: ".flv" leaves 251 bytes, so
// 83 accented letters of three bytes fit (249), which are 166 UTF-16 units, and 62 faces of four
// bytes (248), which are 124 units. With 250 letters and " bcd", the cut at 251 bytes would end in
// the blank, so that goes too.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProposedFileNameTest,
    ::testing::Values(
        NameCase{"Title", QStringLiteral("Formats 18, 35 and 22"), page, QStringLiteral("flv"),
                 QStringLiteral("Formats 18, 35 and 22.flv")},
        NameCase{"DotsThatEndNoExtension", QStringLiteral("Mr. Bean at the beach"), page, QStringLiteral("mp4"),
                 QStringLiteral("Mr. Bean at the beach.mp4")},
        NameCase{"NumberAfterADot", QStringLiteral("Vol. 2"), page, QStringLiteral("mp3"),
                 QStringLiteral("Vol. 2.mp3")},
        NameCase{"EmptyTitle", QString(), page, QStringLiteral("flv"), QStringLiteral("video.flv")},
        NameCase{"ThreeDots", QStringLiteral("..."), page, QStringLiteral("flv"), QStringLiteral("dQw4w9WgXcQ.flv")},
        NameCase{"HiddenName", QStringLiteral(".hack Sign"), page, QStringLiteral("flv"),
                 QStringLiteral("dQw4w9WgXcQ.flv")},
        NameCase{"HomeFolder", QStringLiteral("~"), page, QStringLiteral("aac"), QStringLiteral("dQw4w9WgXcQ.aac")},
        NameCase{"AnotherUsersHome", QStringLiteral("~ chill mix ~"), page, QStringLiteral("aac"),
                 QStringLiteral("dQw4w9WgXcQ.aac")},
        NameCase{"SpecialTitleWithoutVideoId", QStringLiteral("..."), QStringLiteral("http://www.youtube.com/watch"),
                 QStringLiteral("flv"), QStringLiteral("video.flv")},
        NameCase{"SpecialVideoId", QStringLiteral("~"), QStringLiteral("http://www.youtube.com/watch?v=..."),
                 QStringLiteral("flv"), QStringLiteral("video.flv")},
        // 83 characters make 249 bytes, and 253 with ".flv"; one more would make 256.
        NameCase{"LongCjkTitle", cjk, page, QStringLiteral("flv"), cjk.left(83) + QStringLiteral(".flv")},
        NameCase{"LongerExtensionLeavesLess", cjk, page, QStringLiteral("webm"),
                 cjk.left(83) + QStringLiteral(".webm")},
        NameCase{"ExactlyTheLongestName", QString(251, u'a'), page, QStringLiteral("flv"),
                 QString(251, u'a') + QStringLiteral(".flv")},
        NameCase{"ThreeHundredCharacters", QString(300, u'a'), page, QStringLiteral("flv"),
                 QString(251, u'a') + QStringLiteral(".flv")},
        NameCase{"CutKeepsAccentsWithTheirLetters", accented, page, QStringLiteral("flv"),
                 accented.left(2 * 83) + QStringLiteral(".flv")},
        NameCase{"CutKeepsSurrogatePairsWhole", faces, page, QStringLiteral("flv"),
                 faces.left(2 * 62) + QStringLiteral(".flv")},
        NameCase{"NoBlankBeforeTheExtension", QString(250, u'a') + QStringLiteral(" bcd"), page, QStringLiteral("flv"),
                 QString(250, u'a') + QStringLiteral(".flv")},
        // One letter under 300 accents is one character of 601 bytes: no name would be left but
        // the hidden ".flv".
        NameCase{"FirstCharacterLongerThanAName", QStringLiteral("a") + QString(300, QChar(0x0301)), page,
                 QStringLiteral("flv"), QStringLiteral("dQw4w9WgXcQ.flv")}),
    [](const ::testing::TestParamInfo<NameCase>& paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
