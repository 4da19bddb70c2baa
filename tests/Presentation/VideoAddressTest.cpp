// SPDX-License-Identifier: MIT

#include "Presentation/DownloadPanel.h"
#include "Core/Sources/Classic/VideoAddressTexts.h"
#include "Presentation/VideoDownloader.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

using Quintrel::VideoDownload::Presentation::DownloadPanel;
using Quintrel::VideoDownload::Core::VideoAddressTexts;
using Quintrel::VideoDownload::Presentation::VideoDownloader;

// Runs a table of pasted texts through the two places that judge an address and pins what each
// answers. Every row goes through VideoDownloader's NormalizeAddress, and the result is compared
// with the expected text and tested for the canonical prefix. DownloadPanel's IsVideoAddress is
// asked about the pasted text itself, so its answer does not depend on the normalising. The two
// may disagree: a channel page is recognised by the panel but not accepted by the job.
struct AddressCase {
    const char* name;
    const char* pasted;
    // What the job makes of it, whether the panel takes it from the clipboard, whether the job
    // accepts it as a video page.
    const char* normalized;
    bool recognised;
    // In this table an accepted row is also a recognised one, but not the other way round.
    bool accepted;
};

class VideoAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(VideoAddress, NormalisedRecognisedAndAccepted)
{
    const AddressCase& row = GetParam();
    // A new downloader for each row, so no row depends on one that ran before it.
    const QString normalized = VideoDownloader().NormalizeAddress(QString::fromUtf8(row.pasted));
    EXPECT_EQ(normalized, QString::fromUtf8(row.normalized));
    EXPECT_EQ(DownloadPanel::IsVideoAddress(QString::fromUtf8(row.pasted)), row.recognised);
    EXPECT_EQ(normalized.startsWith(VideoAddressTexts::CanonicalPrefix), row.accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, VideoAddress,
    ::testing::Values(
        AddressCase{"Canonical", "http://youtube.com/watch?v=ID", "http://youtube.com/watch?v=ID", true, true},
        AddressCase{"SecureWatchPage", "https://www.youtube.com/watch?v=ID", "http://youtube.com/watch?v=ID", true,
                    true},
        AddressCase{"WatchPageWithParameters", "http://www.youtube.com/watch?v=ID&t=42s&list=PL1",
                    "http://youtube.com/watch?v=ID&t=42s&list=PL1", true, true},
        AddressCase{"WithoutScheme", "www.youtube.com/watch?v=ID", "http://youtube.com/watch?v=ID", true, true},
        AddressCase{"WithoutSchemeOrWww", "youtube.com/watch?v=ID", "http://youtube.com/watch?v=ID", true, true},
        AddressCase{"ShortLink", "https://youtu.be/ID", "http://youtube.com/watch?v=ID", true, true},
        AddressCase{"ShortLinkWithTime", "https://youtu.be/ID?t=42", "http://youtube.com/watch?v=ID&t=42", true, true},
        AddressCase{"ShortLinkOnlyFirstQuestionMarkJoins", "youtu.be/ID?si=abc?x",
                    "http://youtube.com/watch?v=ID&si=abc?x", true, true},
        AddressCase{"OldPlayerPage", "http://www.youtube.com/v/ID", "http://youtube.com/watch?v=ID", true, true},
        AddressCase{"OldPlayerPageWithParameters", "http://www.youtube.com/v/ID?version=3&hl=en",
                    "http://youtube.com/watch?v=ID&version=3&hl=en", true, true},
        AddressCase{"HashBangPage", "http://www.youtube.com/watch#!v=ID", "http://youtube.com/watch?&v=ID", true, true},
        AddressCase{"HashBangPageWithoutWww", "https://youtube.com/watch#!v=ID&t=3",
                    "http://youtube.com/watch?&v=ID&t=3", true, true},
        AddressCase{"PlayerFragmentElsewhereIsLeftAlone", "http://youtube.com/watch?v=ID&from=youtube.com/v/X",
                    "http://youtube.com/watch?v=ID&from=youtube.com/v/X", true, true},
        AddressCase{"Empty", "", "http://", false, false},
        AddressCase{"OtherSite", "https://vimeo.com/12345", "http://vimeo.com/12345", false, false},
        AddressCase{"MarkerInsideOtherWords", "see myyoutube.com/channel", "http://see myyoutube.com/channel", true,
                    false},
        AddressCase{"ChannelPage", "https://www.youtube.com/user/someone", "http://youtube.com/user/someone", true,
                    false},
        AddressCase{"SchemeInCapitals", "HTTP://youtube.com/watch?v=ID", "http://HTTP://youtube.com/watch?v=ID", true,
                    false},
        AddressCase{"HostInCapitals", "http://www.YouTube.com/watch?v=ID", "http://www.YouTube.com/watch?v=ID", false,
                    false}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(VideoAddress, NoTextIsNoAddress)
{
    // No text at all differs from the table's empty string, which a row's plain pointer cannot
    // express.
    EXPECT_FALSE(DownloadPanel::IsVideoAddress(std::nullopt));
}

} // namespace
