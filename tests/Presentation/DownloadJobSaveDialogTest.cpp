#include "DownloadJobFixture.h"

#include "Presentation/VideoDownloader.h"

#include "tests/support/QStringPrinter.h"

#include <QCoreApplication>


#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

using Quintrel::VideoDownload::Presentation::VideoDownloader;
using Quintrel::VideoDownload::Testing::DownloadJobFixture;
using Quintrel::VideoDownload::Testing::DownloadRun;

// The text the save dialog shows for a format's entry: its description, which already names its
// pattern.
QString ShownEntry(int itag, bool audio)
{
    return VideoDownloader::GetFormatFilter(static_cast<std::uint8_t>(itag), audio).section(u'|', 0, 0);
}

struct SaveDialogCase {
    const char* name;
    const char* videoId;
    bool audio;
    std::vector<int> offeredItags;
    int preselected;
    int chosen; // -1: the preselected entry
    // What the one stream request holds, and the file the typed name "clip" becomes.
    const char* requested;
    const char* targetName;
    // In audio mode, the stream whose audio the file holds.
    const char* audioOf = nullptr;
};

void PrintTo(const SaveDialogCase& given, std::ostream* out)
{
    *out << given.name;
}

class DownloadJobSaveDialog : public DownloadJobFixture, public ::testing::WithParamInterface<SaveDialogCase> {};

// The entries follow the order of the streams, leave out the formats without an entry, preselect
// the last FLV 480p stream in video mode, and the chosen entry decides the stream downloaded.
TEST_P(DownloadJobSaveDialog, OffersTheModesEntriesAndDownloadsTheChosenStream)
{
    const SaveDialogCase& given = GetParam();
    answers.SaveAs(TargetFile(QStringLiteral("clip")), given.chosen);

    const DownloadRun run = Start(QString::fromLatin1(given.videoId), given.audio);

    ASSERT_TRUE(run.started);
    ASSERT_EQ(answers.SaveDialogs().size(), 1u);
    const auto& dialog = answers.SaveDialogs().front();
    QStringList expected;
    for (const int itag : given.offeredItags)
        expected << ShownEntry(itag, given.audio);
    // An empty filter leaves the dialog with Qt's own entry for every file.
    if (expected.isEmpty())
        expected << QCoreApplication::translate("QFileDialog", "All Files (*)");
    EXPECT_EQ(dialog.entries, expected);
    EXPECT_EQ(dialog.preselected, given.preselected);
    EXPECT_EQ(dialog.owner, host.get());
    EXPECT_EQ(run.targetPath, TargetFile(QString::fromLatin1(given.targetName)));

    WaitForCompletion(run);
    ExpectCompleted(run);
    const QStringList requests = StreamRequests();
    ASSERT_EQ(requests.size(), 1) << requests.join(u'\n').toStdString();
    EXPECT_TRUE(requests.front().contains(QLatin1String(given.requested))) << requests.front().toStdString();
    EXPECT_TRUE(answers.Messages().empty());
    EXPECT_EQ(TargetFolderFiles(), QStringList{QString::fromLatin1(given.targetName)});
    if (given.audioOf) {
        EXPECT_EQ(FileContent(*run.targetPath), FlvAudioOf(QString::fromLatin1(given.audioOf)));
    }
    CloseWindow(run);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, DownloadJobSaveDialog,
    ::testing::Values(
        SaveDialogCase{"Video_18_35_22", "formats-18-35-22", false, {18, 35, 22}, 1, -1, "itag=35&id=61", "clip.flv"},
        SaveDialogCase{"Video_18_35_22_FirstChosen", "formats-18-35-22", false, {18, 35, 22}, 1, 0, "itag=18&id=61",
                       "clip.mp4"},
        SaveDialogCase{"Video_35_18_35", "formats-35-18-35", false, {35, 18, 35}, 2, -1, "itag=35&id=last", "clip.flv"},
        SaveDialogCase{"Video_83_22", "formats-83-22", false, {22}, 0, -1, "itag=22&id=62", "clip.mp4"},
        SaveDialogCase{"VideoWithoutEntries_83_40", "formats-83-40", false, {}, 0, -1, "itag=83&id=64", "clip.flv"},
        SaveDialogCase{"Audio_18_34_5", "formats-18-34-5", true, {34, 5}, 0, 1, "stream=mp3-cbr.flv&itag=5&id=63",
                       "clip.mp3", "mp3-cbr.flv"},
        SaveDialogCase{"Audio_18_34_5_FirstKept", "formats-18-34-5", true, {34, 5}, 0, -1, "stream=aac.flv&itag=34&id=63",
                       "clip.aac", "aac.flv"}),
    [](const ::testing::TestParamInfo<SaveDialogCase>& info) { return std::string(info.param.name); });

// The dialog proposes the video's title as the name, whatever the mode.
TEST_F(DownloadJobSaveDialog, ProposesTheTitle)
{
    for (const bool audio : {false, true}) {
        SCOPED_TRACE(audio ? "audio" : "video");
        answers.CancelSave();
        EXPECT_FALSE(Start(QStringLiteral("formats-18-35-22"), audio).started);
    }
    ASSERT_EQ(answers.SaveDialogs().size(), 2u);
    for (const auto& dialog : answers.SaveDialogs())
        EXPECT_EQ(dialog.proposedName, QStringLiteral("Formats 18, 35 and 22"));
}

} // namespace
