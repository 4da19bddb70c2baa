// SPDX-License-Identifier: MIT

#include "Program/CommandLine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

using Quintrel::VideoDownload::CommandLine;

// A temporary stream that gives back what was written into it.
class CapturedStream {
public:
    // The file of std::tmpfile is deleted when it is closed, so the fclose of the unique_ptr also
    // clears it away.
    CapturedStream()
        : file(std::tmpfile(), &std::fclose)
    {
    }
    std::FILE* File() const { return file.get(); }
    std::string Text() const
    {
        // A stream that was written to must be repositioned before it is read. Going back to the
        // start also lets Text be called again with the same result.
        std::rewind(file.get());
        std::string text;
        // An int and not a char, so that EOF stays distinct from the byte 0xFF.
        for (int c; (c = std::fgetc(file.get())) != EOF;)
            text.push_back(static_cast<char>(c));
        return text;
    }

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file;
};

// One command line and what must come of it. No status means that the program goes on to start.
// The two texts are only the beginnings of what is printed, but an empty one means that nothing
// may be printed at all.
struct CommandLineCase {
    const char* name;
    QStringList arguments;
    std::optional<int> status;
    std::string outputBegins;
    std::string errorBegins;
    std::optional<QString> address;
};

class CommandLineAnswer : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineAnswer, PrintsAndExitsOrStartsWithTheAddress)
{
    const CommandLineCase& c = GetParam();
    CapturedStream out;
    CapturedStream err;
    // The program's path comes first, as in argv, so the rows list only what follows it.
    const CommandLine commandLine(QStringList{QStringLiteral("/usr/bin/videodownload")} + c.arguments);
    EXPECT_EQ(commandLine.Answer(out.File(), err.File()), c.status);
    EXPECT_EQ(out.Text().substr(0, c.outputBegins.size()), c.outputBegins) << out.Text();
    EXPECT_EQ(err.Text().substr(0, c.errorBegins.size()), c.errorBegins) << err.Text();
    // An empty beginning would match whatever was printed, so silence needs a check of its own.
    if (c.outputBegins.empty()) {
        EXPECT_EQ(out.Text(), "");
    }
    if (c.errorBegins.empty()) {
        EXPECT_EQ(err.Text(), "");
    }
    // The address is checked for rows that end the program too: --help with a page prints the help
    // and still holds the page.
    EXPECT_EQ(commandLine.Address(), c.address);
}

// Must stay above the table, whose rows join it to their messages: globals of one file are
// initialised in the order they are written.
const std::string Usage = "Usage: videodownload [options] [ADDRESS]\n";
const QString Page = QStringLiteral("http://www.youtube.com/watch?v=mp3-cbr");

// An unknown option is named without its dashes, so --bogus gives 'bogus' and -x gives 'x', and
// the usage follows on the error stream. Help that was asked for goes to the output stream with
// status 0.
const CommandLineCase cases[] = {
    {"NoArgumentsStart", {}, std::nullopt, "", "", std::nullopt},
    {"AnAddressStartsWithIt", {Page}, std::nullopt, "", "", Page},
    {"TheFirstOfSeveralAddresses",
     {Page, QStringLiteral("http://www.youtube.com/watch?v=aac")},
     std::nullopt,
     "",
     "",
     Page},
    {"AnAddressAfterDoubleDashMayBeginWithADash",
     {QStringLiteral("--"), QStringLiteral("-odd")},
     std::nullopt,
     "",
     "",
     QStringLiteral("-odd")},
    {"LongHelp", {QStringLiteral("--help")}, 0, Usage, "", std::nullopt},
    {"ShortHelp", {QStringLiteral("-h")}, 0, Usage, "", std::nullopt},
    {"HelpBeforeAnAddressStillHelps", {QStringLiteral("--help"), Page}, 0, Usage, "", Page},
    {"LongVersion", {QStringLiteral("--version")}, 0, "videodownload " VIDEODOWNLOAD_VERSION "\n", "", std::nullopt},
    {"ShortVersion", {QStringLiteral("-v")}, 0, "videodownload " VIDEODOWNLOAD_VERSION "\n", "", std::nullopt},
    {"UnknownLongOption",
     {QStringLiteral("--bogus")},
     CommandLine::UsageErrorStatus,
     "",
     "videodownload: Unknown option 'bogus'.\n" + Usage,
     std::nullopt},
    {"UnknownShortOptionBeforeAnAddress",
     {QStringLiteral("-x"), Page},
     CommandLine::UsageErrorStatus,
     "",
     "videodownload: Unknown option 'x'.\n" + Usage,
     Page},
    {"HelpAllIsUnknown",
     {QStringLiteral("--help-all")},
     CommandLine::UsageErrorStatus,
     "",
     "videodownload: Unknown option 'help-all'.\n" + Usage,
     std::nullopt},
};

// The names must be unique and free of spaces and dashes, or gtest refuses them.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLineAnswer, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<CommandLineCase>& paramInfo) { return paramInfo.param.name; });

TEST(CommandLineHelp, ListsTheOptionsAndTheAddress)
{
    CapturedStream out;
    CapturedStream err;
    // The status is not looked at here; the LongHelp row covers it.
    CommandLine(QStringList{QStringLiteral("videodownload"), QStringLiteral("--help")}).Answer(out.File(), err.File());
    const std::string help = out.Text();
    for (const char* expected : {"-h, --help", "-v, --version", "ADDRESS", "video page"})
        EXPECT_NE(help.find(expected), std::string::npos) << expected << " in:\n" << help;
    // The help must show the program's own name and not this placeholder.
    EXPECT_EQ(help.find("executable_name"), std::string::npos) << help;
}

} // namespace
