// SPDX-License-Identifier: MIT

#include "Core/Sources/YtDlp/YtDlpException.h"
#include "Core/Sources/YtDlp/YtDlpLookup.h"

#include "tests/support/FakeYtDlp.h"

#include "Host/Framework/UserCancelException.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <thread>

namespace Quintrel::VideoDownload::Core {
namespace {

using Framework::ComponentModel::UserCancelException;

// Runs YtDlpLookup against a fake yt-dlp and checks the command line, the video read from the
// answer, the text of the failures and how a running lookup is ended. Run blocks until it returns
// a video or throws: YtDlpException for a failure, UserCancelException for a cancel. The "fake:"
// address chooses what the fake does, and the FakeYtDlp object of a test knows the processes
// started, so it is created before the lookup. FailureOf turns a YtDlpException into its text and
// lets other exceptions through; a lookup that succeeds gives "no failure", which matches no
// expected message.
std::string FailureOf(YtDlpLookup& lookup, const char* address)
{
    try {
        lookup.Run(QLatin1String(address));
    } catch (const YtDlpException& error) {
        return error.what();
    }
    return "no failure";
}

// Builds the expected list from plain literals, so that a whole command line can be compared at
// once, order included.
QStringList Strings(std::initializer_list<const char*> texts)
{
    QStringList strings;
    for (const char* text : texts)
        strings.append(QString::fromUtf8(text));
    return strings;
}

TEST(YtDlpLookup, ArgumentsKeepTheAddressFromBeingReadAsAnOption)
{
    // Everything after "--" is an address to yt-dlp, even a text like "--exec=rm" that looks like
    // an option. Without a proxy there is no "--proxy" at all.
    EXPECT_EQ(YtDlpLookup::Arguments(QStringLiteral("--exec=rm"), std::nullopt),
              Strings({"--ignore-config", "--no-playlist", "--flat-playlist", "-J", "--socket-timeout", "15",
                       "--extractor-retries", "1", "--", "--exec=rm"}));
    // The proxy has to stand before "--", or yt-dlp would take it for further addresses.
    EXPECT_EQ(YtDlpLookup::Arguments(QStringLiteral("https://v.example/w"), QStringLiteral("http://127.0.0.1:3128")),
              Strings({"--ignore-config", "--no-playlist", "--flat-playlist", "-J", "--socket-timeout", "15",
                       "--extractor-retries", "1", "--proxy", "http://127.0.0.1:3128", "--", "https://v.example/w"}));
}

// A browser yt-dlp knows goes with the lookup; anything else in the setting is no option of its.
TEST(YtDlpLookup, CookiesComeFromAKnownBrowserOnly)
{
    const QStringList withFirefox = YtDlpLookup::Arguments(QStringLiteral("https://v.example/w"), std::nullopt,
                                                           QStringLiteral("firefox"));
    const qsizetype option = withFirefox.indexOf(QStringLiteral("--cookies-from-browser"));
    // indexOf gives -1 for a missing option, and option + 1 would then point at the first
    // argument.
    ASSERT_GE(option, 0);
    EXPECT_EQ(withFirefox.value(option + 1), QStringLiteral("firefox"));
    EXPECT_LT(option, withFirefox.indexOf(QStringLiteral("--")));
    // The setting must be exactly a known browser's name: an option is refused, and so is a known
    // name with a profile path behind it.
    for (const char* browser : {"--exec=rm", "firefox:../../profile", ""}) {
        EXPECT_FALSE(YtDlpLookup::Arguments(QStringLiteral("https://v.example/w"), std::nullopt, QLatin1String(browser))
                         .contains(QStringLiteral("--cookies-from-browser")))
            << browser;
    }
}

TEST(YtDlpLookup, AJsonObjectWithExitStatusZeroIsTheVideo)
{
    FakeYtDlp fake;
    YtDlpLookup lookup(FakeYtDlp::Fresh(), std::nullopt);

    const YtDlpVideo video = lookup.Run(QStringLiteral("fake:ok"));

    EXPECT_EQ(video.Title(), QStringLiteral("Tones - colour bars"));
    EXPECT_FALSE(video.Formats().empty());
}

TEST(YtDlpLookup, FailuresGiveYtDlpsLastErrorLineOrWhatWentWrong)
{
    // An error line counts even when the exit status is 0. Without one the message names the exit
    // status, with the last line of a traceback if there is any. An answer that is no JSON, or
    // JSON but no object, is a failure of its own, and a line cut off by the death of the process
    // is given as far as it came.
    const struct {
        const char* address;
        const char* message;
    } rows[] = {
        // Recorded from Debian's yt-dlp: "null" on standard output, exit status 1.
        {"fake:recorded-404",
         "yt-dlp: [generic] None: Unable to download webpage: HTTP Error 404: File not found (caused by <HTTPError "
         "404: 'File not found'>)"},
        {"fake:recorded-refused",
         "yt-dlp: [youtube:tab] videoplayback: Unable to download API page: <urlopen error Tunnel connection failed: "
         "405 Method Not Allowed> (caused by URLError(OSError('Tunnel connection failed: 405 Method Not Allowed')))"},
        {"fake:error-then-exit-0", "yt-dlp: [generic] Unsupported URL: fake:error-then-exit-0"},
        {"fake:silent-failure", "yt-dlp ended with exit status 2 without saying why."},
        {"fake:traceback",
         "yt-dlp ended with exit status 1: yt_dlp.utils.ExtractorError: the answer could not be parsed"},
        {"fake:not-json", "yt-dlp's answer describes no video that could be read."},
        {"fake:array", "yt-dlp's answer describes no video that could be read."},
        {"fake:dies", "yt-dlp: unfinished li"},
    };
    FakeYtDlp fake;
    // One lookup serves all rows, so an error line kept from an earlier run would show up in the
    // next message.
    YtDlpLookup lookup(FakeYtDlp::Fresh(), std::nullopt);
    for (const auto& row : rows)
        EXPECT_EQ(FailureOf(lookup, row.address), row.message) << row.address;
    EXPECT_TRUE(fake.NoneLiving());
}

TEST(YtDlpLookup, AStaleYtDlpAddsItsAgeAndHowToUpdate)
{
    FakeYtDlp fake;
    YtDlpLookup lookup(FakeYtDlp::Stale(), std::nullopt);

    const std::string message = FailureOf(lookup, "fake:traceback");

    // rfind with position 0 looks only at the start: the failure comes first and the advice to
    // update after it.
    EXPECT_EQ(message.rfind("yt-dlp ended with exit status 1: yt_dlp.utils.ExtractorError", 0), 0u) << message;
    // The lookup measures the age against the real date, so the expected number is worked out at
    // run time and not written down.
    const qint64 age = QDate(2023, 3, 4).daysTo(QDate::currentDate());
    EXPECT_NE(message.find("yt-dlp 2023.03.04 is " + std::to_string(age) + " days old"), std::string::npos) << message;
    EXPECT_NE(message.find("changes often"), std::string::npos) << message;
    EXPECT_NE(message.find("pipx"), std::string::npos) << message;
    // A page that is not there is no fault of the version: no update would find it.
    const std::string missing = FailureOf(lookup, "fake:recorded-404");
    EXPECT_NE(missing.find("HTTP Error 404"), std::string::npos) << missing;
    EXPECT_EQ(missing.find("days old"), std::string::npos) << missing;
}

TEST(YtDlpLookup, TheTimeLimitEndsTheLookupAndEverythingItStarted)
{
    FakeYtDlp fake;
    YtDlpLookup lookup(FakeYtDlp::Fresh(), std::nullopt);
    // The limit is in milliseconds; the message gives it as 2 seconds.
    lookup.SetTimeout(2'000);

    const std::string message = FailureOf(lookup, "fake:hang");

    EXPECT_EQ(message, "yt-dlp did not finish looking the address up within 2 seconds.");
    // Two processes are the fake and its child. With only one, the check below would say nothing
    // about children.
    ASSERT_GE(fake.Pids().size(), 2u) << "the fake started its child";
    EXPECT_TRUE(fake.NoneLiving());
}

TEST(YtDlpLookup, CancelFromAnotherThreadEndsTheLookupAndEverythingItStarted)
{
    FakeYtDlp fake;
    YtDlpLookup lookup(FakeYtDlp::Fresh(), std::nullopt);
    Framework::Threading::CancellationToken cancellation;
    // Run blocks this thread, so the cancel must come from another one. It waits for both
    // processes first, so that the cancel meets a lookup in full course.
    std::thread canceller([&] {
        fake.WaitForPids(2);
        cancellation.Cancel();
    });

    // Expected and not asserted, so that the join below is reached in any case; destroying a
    // thread that was not joined would end the whole test program.
    EXPECT_THROW(lookup.Run(QStringLiteral("fake:ignores-sigterm"), cancellation), UserCancelException);
    canceller.join();

    EXPECT_TRUE(fake.NoneLiving());
    // A lookup cancelled before it runs never starts yt-dlp.
    const std::size_t started = fake.Pids().size();
    EXPECT_THROW(lookup.Run(QStringLiteral("fake:ok"), cancellation), UserCancelException);
    EXPECT_EQ(fake.Pids().size(), started);
}

} // namespace
} // namespace Quintrel::VideoDownload::Core
