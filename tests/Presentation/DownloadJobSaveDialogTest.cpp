// SPDX-License-Identifier: MIT

#include "DownloadJobFixture.h"

#include "Presentation/DownloadProgressWindow.h"
#include "Core/Downloads/DownloadTexts.h"
#include "Presentation/Properties/Settings.h"
#include "Presentation/VideoDownloadAppContext.h"
#include "Presentation/VideoDownloader.h"

#include "tests/support/QStringPrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

using Quintrel::VideoDownload::Core::DownloadTexts;
using Quintrel::VideoDownload::Presentation::VideoDownloadAppContext;
using Quintrel::VideoDownload::Presentation::VideoDownloader;
using Quintrel::VideoDownload::Presentation::Properties::Settings;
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
        SaveDialogCase{
            "Video_18_35_22_FirstChosen", "formats-18-35-22", false, {18, 35, 22}, 1, 0, "itag=18&id=61", "clip.mp4"},
        SaveDialogCase{"Video_35_18_35", "formats-35-18-35", false, {35, 18, 35}, 2, -1, "itag=35&id=last", "clip.flv"},
        SaveDialogCase{"Video_83_22", "formats-83-22", false, {22}, 0, -1, "itag=22&id=62", "clip.mp4"},
        SaveDialogCase{"VideoWithoutEntries_83_40", "formats-83-40", false, {}, 0, -1, "itag=83&id=64", "clip.flv"},
        SaveDialogCase{"Audio_18_34_5",
                       "formats-18-34-5",
                       true,
                       {34, 5},
                       0,
                       1,
                       "stream=mp3-cbr.flv&itag=5&id=63",
                       "clip.mp3",
                       "mp3-cbr.flv"},
        SaveDialogCase{"Audio_18_34_5_FirstKept",
                       "formats-18-34-5",
                       true,
                       {34, 5},
                       0,
                       -1,
                       "stream=aac.flv&itag=34&id=63",
                       "clip.aac",
                       "aac.flv"}),
    [](const ::testing::TestParamInfo<SaveDialogCase>& paramInfo) { return std::string(paramInfo.param.name); });

// The dialog proposes the video's title as the name, whatever the mode.
TEST_F(DownloadJobSaveDialog, ProposesTheTitle)
{
    for (const bool audio : {false, true}) {
        SCOPED_TRACE(audio ? "audio" : "video");
        answers.CancelSave();
        EXPECT_FALSE(Start(QStringLiteral("formats-18-35-22"), audio).started);
    }
    ASSERT_EQ(answers.SaveDialogs().size(), 2u);
    EXPECT_EQ(answers.SaveDialogs()[0].proposedName, QStringLiteral("Formats 18, 35 and 22.flv"));
    EXPECT_EQ(answers.SaveDialogs()[1].proposedName, QStringLiteral("Formats 18, 35 and 22.aac"));
}

// The folders the save dialog may open in, each one of the test's own; none is stored or set
// outside a test.
class DownloadJobSaveFolder : public DownloadJobFixture {
protected:
    void SetUp() override
    {
        DownloadJobFixture::SetUp();
        ForgetFolders();
    }
    void TearDown() override
    {
        ForgetFolders();
        DownloadJobFixture::TearDown();
    }

    static void ForgetFolders()
    {
        Settings::Default().SetSaveFolder(std::nullopt);
        Settings::Default().SetOutputFolder(std::nullopt);
        VideoDownloadAppContext::SetDefaultOutputFolder(std::nullopt);
    }

    QString TargetFolder() const { return QFileInfo(TargetFile(QStringLiteral("probe"))).absolutePath(); }

    // The folder as the settings file holds it, read past the program's settings object.
    static QString StoredSaveFolder()
    {
        const QSettings file(Settings::Default().FileName(), QSettings::IniFormat);
        return file.value(QStringLiteral("SaveFolder")).toString();
    }
};

struct ProposalCase {
    const char* name;
    const char* videoId;
    bool audio;
    QString expected;
};

void PrintTo(const ProposalCase& given, std::ostream* out)
{
    *out << given.name;
}

class DownloadJobProposedName : public DownloadJobSaveFolder, public ::testing::WithParamInterface<ProposalCase> {};

// A new user who saves under the proposed name gets a file the system can take, with the
// extension of the entry, in the download folder.
TEST_P(DownloadJobProposedName, SavingTheProposedNameDownloadsIntoTheDownloadFolder)
{
    const ProposalCase& given = GetParam();
    VideoDownloadAppContext::SetDefaultOutputFolder(TargetFolder());
    answers.SaveProposedName();

    const DownloadRun run = Start(QString::fromLatin1(given.videoId), given.audio);

    ASSERT_EQ(answers.SaveDialogs().size(), 1u);
    EXPECT_EQ(answers.SaveDialogs().front().proposedName, given.expected);
    EXPECT_TRUE(answers.Messages().empty()) << answers.Messages().front().text.toStdString();
    ASSERT_TRUE(run.started);
    EXPECT_EQ(run.targetPath, TargetFile(given.expected));
    WaitForCompletion(run);
    ExpectCompleted(run);
    EXPECT_TRUE(answers.Messages().empty()) << answers.Messages().front().text.toStdString();
    EXPECT_EQ(TargetFolderFiles(), QStringList{given.expected});
    CloseWindow(run);
}

const QString cjkTitle = QStringLiteral("\u97f3\u697d").repeated(50);
const QString longTitle = QStringLiteral("Long title ").repeated(28).left(300);

INSTANTIATE_TEST_SUITE_P(
    Titles, DownloadJobProposedName,
    ::testing::Values(
        ProposalCase{"DotsInTheTitle", "title-with-dots", false, QStringLiteral("Mr. Bean at the beach.flv")},
        ProposalCase{"DotsInTheTitle_Audio", "title-with-dots", true, QStringLiteral("Mr. Bean at the beach.mp3")},
        ProposalCase{"VersionNumber", "title-version-number", false, QStringLiteral("Release 2.5 trailer.flv")},
        // No stream has an entry: the name gets the default extension, once.
        ProposalCase{"NoEntries", "formats-83-40", false, QStringLiteral("Formats 83 and 40.flv")},
        ProposalCase{"Markup", "title-markup", false, QStringLiteral("<b>Live &amp; Loud.flv")},
        ProposalCase{"HiddenName", "title-three-dots", false, QStringLiteral("title-three-dots.flv")},
        ProposalCase{"HomeFolderMark", "title-tilde", true, QStringLiteral("title-tilde.mp3")},
        // 83 characters of three bytes and ".flv": 253 bytes, where one more character makes 256.
        ProposalCase{"LongCjkTitle", "title-long-cjk", false, cjkTitle.left(83) + QStringLiteral(".flv")},
        ProposalCase{"LongCjkTitle_Audio", "title-long-cjk", true, cjkTitle.left(83) + QStringLiteral(".mp3")},
        ProposalCase{"ThreeHundredCharacters", "title-300-characters", false,
                     longTitle.left(251) + QStringLiteral(".flv")}),
    [](const ::testing::TestParamInfo<ProposalCase>& paramInfo) { return std::string(paramInfo.param.name); });

enum class Folder { None, Missing, Saved, Output, Default, Home };

struct FolderCase {
    const char* name;
    Folder saved;
    Folder output;
    Folder defaultFolder;
    Folder expected;
};

void PrintTo(const FolderCase& given, std::ostream* out)
{
    *out << given.name;
}

class DownloadJobDialogFolder : public DownloadJobSaveFolder, public ::testing::WithParamInterface<FolderCase> {
protected:
    std::optional<QString> PathOf(Folder folder) const
    {
        switch (folder) {
        case Folder::None:
            return std::nullopt;
        case Folder::Missing:
            return QDir(saved.path()).filePath(QStringLiteral("gone"));
        case Folder::Saved:
            return saved.path();
        case Folder::Output:
            return output.path();
        case Folder::Default:
            return defaultFolder.path();
        case Folder::Home:
            return QDir::homePath();
        }
        return std::nullopt;
    }

    QTemporaryDir saved;
    QTemporaryDir output;
    QTemporaryDir defaultFolder;
};

// Where the user last saved, else the output folder, else the default one; never the folder the
// program was started from.
TEST_P(DownloadJobDialogFolder, OpensWhereTheUserSaves)
{
    const FolderCase& given = GetParam();
    ASSERT_NE(QDir::homePath(), QDir::currentPath()) << "the test must run outside the home folder";
    Settings::Default().SetSaveFolder(PathOf(given.saved));
    Settings::Default().SetOutputFolder(PathOf(given.output));
    VideoDownloadAppContext::SetDefaultOutputFolder(PathOf(given.defaultFolder));
    answers.CancelSave();

    EXPECT_FALSE(Start(QStringLiteral("formats-18-35-22"), false).started);

    ASSERT_EQ(answers.SaveDialogs().size(), 1u);
    EXPECT_EQ(answers.SaveDialogs().front().folder, QDir(*PathOf(given.expected)).absolutePath());
}

INSTANTIATE_TEST_SUITE_P(
    Folders, DownloadJobDialogFolder,
    ::testing::Values(
        FolderCase{"LastSaveFolder", Folder::Saved, Folder::Output, Folder::Default, Folder::Saved},
        FolderCase{"OutputFolderWhenNothingSaved", Folder::None, Folder::Output, Folder::Default, Folder::Output},
        FolderCase{"OutputFolderWhenTheSavedOneIsGone", Folder::Missing, Folder::Output, Folder::Default,
                   Folder::Output},
        FolderCase{"DefaultFolderWithoutOutputFolder", Folder::None, Folder::None, Folder::Default, Folder::Default},
        FolderCase{"HomeWhenNoFolderIsThere", Folder::None, Folder::Missing, Folder::None, Folder::Home}),
    [](const ::testing::TestParamInfo<FolderCase>& paramInfo) { return std::string(paramInfo.param.name); });

// The folder of a download is kept in the settings file, and the next dialog opens there.
TEST_F(DownloadJobSaveFolder, TheNextDialogOpensInTheFolderOfTheLastDownload)
{
    VideoDownloadAppContext::SetDefaultOutputFolder(TargetFolder());
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    answers.SaveAs(QDir(elsewhere.path()).filePath(QStringLiteral("clip")));
    const DownloadRun run = Start(QStringLiteral("formats-18-35-22"), false);
    ASSERT_TRUE(run.started);
    WaitForCompletion(run);
    CloseWindow(run);
    answers.CancelSave();

    EXPECT_FALSE(Start(QStringLiteral("formats-18-35-22"), false).started);

    EXPECT_EQ(StoredSaveFolder(), elsewhere.path());
    ASSERT_EQ(answers.SaveDialogs().size(), 2u);
    EXPECT_EQ(answers.SaveDialogs()[0].folder, TargetFolder());
    EXPECT_EQ(answers.SaveDialogs()[1].folder, QDir(elsewhere.path()).absolutePath());
}

// The progress window's title bar shows the title as it is, "[*]" included.
TEST_F(DownloadJobSaveDialog, TheProgressWindowIsTitledWithTheTitleAsWritten)
{
    answers.SaveAs(TargetFile(QStringLiteral("clip")));

    const DownloadRun run = Start(QStringLiteral("title-window-mark"), false);

    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.window);
    EXPECT_EQ(run.window->windowHandle()->title(), DownloadTexts::TitlePrefix() + QStringLiteral("Best of [*] 1999"));
    WaitForCompletion(run);
    CloseWindow(run);
}

} // namespace
