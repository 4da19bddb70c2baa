// SPDX-License-Identifier: MIT

#include "Core/Downloads/DownloadJournal.h"
#include "Core/Downloads/DownloadJournalFormat.h"

#include "tests/support/QStringPrinter.h"
#include "tests/support/TemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace Quintrel::VideoDownload::Core {
namespace {

using Testing::TemporaryFolder;

// Plays a process that ended in the middle of its downloads and checks what the next
// DownloadJournal removes. A test makes files, takes their identity with Noted, enters them in a
// journal that goes out of scope, and then calls RemoveLeftovers on a new journal over the same
// folder. Files are known by path, device and inode together, so the identity must be taken before
// a test changes or replaces the file. The last test checks the text format alone, by reading a
// journal cut off at every possible length.
void WriteFile(const QString& path, const QByteArray& content)
{
    // Truncate empties an existing file in place, so it keeps its inode. The cases in which a
    // noted file is written to again depend on that.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << file.errorString().toStdString();
    ASSERT_EQ(file.write(content), content.size());
}

DownloadJournal::File Noted(const QString& path, bool placeholder)
{
    // lstat describes a link itself and not the file it leads to.
    struct stat status {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return {path, static_cast<quint64>(status.st_dev), static_cast<quint64>(status.st_ino),
            placeholder ? DownloadJournal::Kind::Placeholder : DownloadJournal::Kind::File};
}

bool operator==(const DownloadJournal::File& a, const DownloadJournal::File& b)
{
    return a.Path == b.Path && a.Device == b.Device && a.Inode == b.Inode && a.What == b.What;
}

class DownloadJournalTest : public ::testing::Test {
protected:
    QString File(const char* name) const { return QString::fromStdString(targets.File(name)); }
    QString JournalFolder() const { return QString::fromStdString(state.File("VideoDownload")); }
    QStringList Journals() const
    {
        // The pattern is wider than the journals' own ending and takes in hidden files, so
        // anything else left under that name shows up too.
        return QDir(JournalFolder()).entryList({QStringLiteral("downloads-*")}, QDir::Files | QDir::Hidden);
    }

    // A process that noted its download's files and ended without ending the download.
    void LeaveBehind(const std::vector<DownloadJournal::File>& files)
    {
        // The journal ends with this function and Forget is never called, so its entry stays for
        // the next journal to find.
        DownloadJournal ended(JournalFolder());
        ended.Note(ended.NewEntry(), files);
    }

    // The downloads and the journal lie in separate folders, so a test can check that one is empty
    // whatever the other holds.
    TemporaryFolder targets;
    TemporaryFolder state;
};

struct LeftFileCase {
    const char* name;
    bool placeholder;
    // What happened to the file after it was noted.
    std::function<void(const QString& path)> since;
    // Whether the next journal should delete what it finds at the path. It is false for a missing
    // file as well, because nothing is removed then.
    bool removed;
};

void PrintTo(const LeftFileCase& given, std::ostream* out)
{
    *out << given.name;
}

class DownloadJournalLeftFile : public DownloadJournalTest, public ::testing::WithParamInterface<LeftFileCase> {};

// Only the very file the download made is removed: what has taken its name since, or a placeholder
// that someone has written into, is not the download's.
TEST_P(DownloadJournalLeftFile, IsRemovedOnlyWhileItIsStillTheFileMade)
{
    const LeftFileCase& given = GetParam();
    const QString path = File("clip.mp3");
    WriteFile(path, given.placeholder ? QByteArray() : QByteArray("part of a download"));
    const DownloadJournal::File noted = Noted(path, given.placeholder);
    // Runs after the identity was taken, so the journal names the file as it was before the
    // change.
    given.since(path);
    LeaveBehind({noted});
    // exists() follows links and is false for a link that leads nowhere, so links are asked for
    // separately.
    const bool there = QFileInfo(path).exists() || QFileInfo(path).isSymLink();

    DownloadJournal next(JournalFolder());
    const int removed = next.RemoveLeftovers();

    EXPECT_EQ(removed, given.removed ? 1 : 0);
    // If nothing was there, nothing may be there now; otherwise the path must be taken exactly
    // when the file was not to be removed.
    EXPECT_EQ(QFileInfo(path).exists() || QFileInfo(path).isSymLink(), there && !given.removed);
    EXPECT_TRUE(Journals().isEmpty()) << Journals().join(u", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, DownloadJournalLeftFile,
    ::testing::Values(
        LeftFileCase{"UnchangedPart", false, [](const QString&) {}, true},
        LeftFileCase{"PartThatGrew", false, [](const QString& path) { WriteFile(path, "more of the download"); }, true},
        LeftFileCase{"EmptyPlaceholder", true, [](const QString&) {}, true},
        LeftFileCase{"PlaceholderWrittenInto", true, [](const QString& path) { WriteFile(path, "the user's"); }, false},
        LeftFileCase{"ReplacedByAnotherFile", false,
                     [](const QString& path) {
                         // The replacement is made while the first file still exists, so the two
                         // cannot share an inode. A file made after the removal could be given the
                         // freed number and pass for the noted one.
                         const QString other = path + QStringLiteral(".other");
                         WriteFile(other, "the user's own file");
                         // QFile::rename does not overwrite an existing file, so the path has to
                         // be free first.
                         ASSERT_TRUE(QFile::remove(path));
                         ASSERT_TRUE(QFile::rename(other, path));
                     },
                     false},
        LeftFileCase{"ReplacedByALink", false,
                     [](const QString& path) {
                         // Afterwards the path is a symbolic link to an empty file that the
                         // download did not make; both have to stay.
                         const QString other = path + QStringLiteral(".other");
                         WriteFile(other, "");
                         ASSERT_TRUE(QFile::remove(path));
                         ASSERT_TRUE(QFile::link(other, path));
                     },
                     false},
        LeftFileCase{"Gone", false, [](const QString& path) { ASSERT_TRUE(QFile::remove(path)); }, false}),
    [](const ::testing::TestParamInfo<LeftFileCase>& paramInfo) { return std::string(paramInfo.param.name); });

// A work folder goes with all it holds, its links but not what they lead to; a folder that has
// taken its name since is not the download's.
TEST_F(DownloadJournalTest, AWorkFolderGoesWholeWhileItIsStillTheFolderMade)
{
    const QString outside = File("the user's file");
    WriteFile(outside, "kept");
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced" : "as made");
        const QString work = File(".yt-dlp-Ab12Cd");
        ASSERT_TRUE(QDir().mkpath(work + QStringLiteral("/fragments")));
        WriteFile(work + QStringLiteral("/fragments/Frag1.part"), "fragment");
        // Leads out of the work folder. Removal that followed links would reach the user's file.
        ASSERT_TRUE(QFile::link(outside, work + QStringLiteral("/link")));
        DownloadJournal::File noted = Noted(work, false);
        // Noted tells only files and placeholders apart, so the kind is set here.
        noted.What = DownloadJournal::Kind::Folder;
        if (replaced) {
            // Moving the old folder away instead of deleting it keeps its inode in use, so the new
            // folder is sure to get another one.
            ASSERT_TRUE(QFile::rename(work, File("moved away")));
            ASSERT_TRUE(QDir().mkdir(work));
        }
        LeaveBehind({noted});

        EXPECT_EQ(DownloadJournal(JournalFolder()).RemoveLeftovers(), replaced ? 0 : 1);
        EXPECT_EQ(QFileInfo(work).isDir(), replaced);
        // Four bytes are the word written at the start, so the file behind the link is neither
        // removed nor emptied.
        EXPECT_EQ(QFile(outside).size(), 4);
    }
}

// One count per download, however many files it left.
TEST_F(DownloadJournalTest, CountsTheDownloadsWhoseFilesWereRemoved)
{
    const QString part = File("a.mp3.abc123.part");
    const QString placeholder = File("a.mp3");
    const QString other = File("b.mp4.def456.part");
    for (const QString& path : {part, placeholder, other})
        WriteFile(path, {});
    {
        DownloadJournal ended(JournalFolder());
        // The first download leaves two files and the second one. All three must go, yet the count
        // is 2.
        ended.Note(ended.NewEntry(), {Noted(part, false), Noted(placeholder, true)});
        ended.Note(ended.NewEntry(), {Noted(other, false)});
    }

    EXPECT_EQ(DownloadJournal(JournalFolder()).RemoveLeftovers(), 2);
    EXPECT_TRUE(targets.FileNames().empty());
}

// A download that ended has settled its files: the committed ones are the user's now.
TEST_F(DownloadJournalTest, ForgottenDownloadsLeaveNothingToRemove)
{
    const QString kept = File("clip.mp4");
    WriteFile(kept, "the finished download");
    {
        DownloadJournal ended(JournalFolder());
        const quint64 entry = ended.NewEntry();
        ended.Note(entry, {Noted(kept, false)});
        ended.Forget(entry);
        // Checked while the journal object still lives: forgetting the only entry must already
        // remove the journal's text, not just the end of the process.
        EXPECT_TRUE(QDir(JournalFolder()).entryList({QStringLiteral("*.journal")}, QDir::Files).isEmpty());
    }

    EXPECT_EQ(DownloadJournal(JournalFolder()).RemoveLeftovers(), 0);
    EXPECT_TRUE(QFileInfo::exists(kept));
}

// The journal of a process that still runs names downloads that are still going on.
TEST_F(DownloadJournalTest, LeavesTheFilesOfARunningProcessAlone)
{
    const QString part = File("clip.mp4.abc123.part");
    WriteFile(part, "being downloaded");
    // Has to live until the end of the test, since its destruction would make it the journal of an
    // ended process. Both journals belong to this one process, so the check for a running owner
    // must also work between two objects.
    DownloadJournal running(JournalFolder());
    running.Note(running.NewEntry(), {Noted(part, false)});

    EXPECT_EQ(DownloadJournal(JournalFolder()).RemoveLeftovers(), 0);
    EXPECT_TRUE(QFileInfo::exists(part));
    EXPECT_FALSE(Journals().isEmpty());
}

// A journal that is garbage or not one at all names nothing; it is removed with the rest.
TEST_F(DownloadJournalTest, IgnoresWhatCannotBeRead)
{
    const QString part = File("clip.mp4.abc123.part");
    WriteFile(part, {});
    const DownloadJournal::File noted = Noted(part, false);
    // A line that is right in every field and names an existing file, so a reader that accepted
    // any of the texts below would delete that file and fail the test.
    const QByteArray line = "1 file " + QByteArray::number(noted.Device) + ' ' + QByteArray::number(noted.Inode) + ' '
                            + QFile::encodeName(part).toPercentEncoding("/") + '\n';
    ASSERT_TRUE(QDir().mkpath(JournalFolder()));
    // The first text has a good line under a wrong heading. The second has the right heading, but
    // other bytes in place of the entry number: mid(6) cuts off the 6 characters of "1 file", and
    // the length 8 is given because a zero byte would end the string early. The third puts a minus
    // sign before the inode.
    const QByteArray garbage[] = {
        "no journal at all\n" + line,
        QByteArray("VideoDownload download journal 1\n") + QByteArray("\xff\0\x12 file", 8) + line.mid(6),
        "VideoDownload download journal 1\n1 file " + QByteArray::number(noted.Device) + " -"
            + QByteArray::number(noted.Inode) + ' ' + QFile::encodeName(part).toPercentEncoding("/") + '\n',
    };
    // The loop variable refers to the array element itself, so the pointer difference is its index
    // and the files are numbered 0 to 2.
    for (const QByteArray& text : garbage)
        WriteFile(QDir(JournalFolder()).filePath(QStringLiteral("downloads-%1.journal").arg(&text - garbage)), text);

    EXPECT_EQ(DownloadJournal(JournalFolder()).RemoveLeftovers(), 0);
    EXPECT_TRUE(QFileInfo::exists(part));
    EXPECT_TRUE(Journals().isEmpty()) << Journals().join(u", ").toStdString();
}

// A journal cut off anywhere, as by a crash in the middle of a write, yields whole lines that it
// really holds and nothing else: no cut path, no cut number.
TEST(DownloadJournalFormat, ACutJournalYieldsOnlyItsWholeLines)
{
    // The paths hold spaces, a percent sign and letters outside ASCII, which the format has to
    // escape so that each file stays on one line with its fields apart.
    const DownloadJournalFormat::Entries written = {
        {7,
         {{QStringLiteral("/home/u/Music/Tönë 100%.mp3.abc123.part"), 2049, 1234567, DownloadJournal::Kind::File},
          {QStringLiteral("/home/u/Music/Tönë 100%.mp3"), 2049, 1234568, DownloadJournal::Kind::Placeholder}}},
        {12,
         {{QStringLiteral("/media/x/a b.mp4.zz9zz9.part"), 64768, 42, DownloadJournal::Kind::File},
          {QStringLiteral("/media/x/.yt-dlp-Ab12Cd"), 64768, 43, DownloadJournal::Kind::Folder}}},
    };
    const QByteArray text = DownloadJournalFormat::Write(written);
    EXPECT_EQ(DownloadJournalFormat::Read(text).size(), written.size());
    // Goes up to and including the full size, so the uncut text is tried as well.
    for (qsizetype cut = 0; cut <= text.size(); ++cut) {
        SCOPED_TRACE(cut);
        std::size_t files = 0;
        for (const auto& [entry, read] : DownloadJournalFormat::Read(text.left(cut))) {
            // Asserted before at(), which would throw for an entry number that was never written,
            // such as a 1 left over from a cut 12.
            ASSERT_EQ(written.count(entry), 1u);
            const std::vector<DownloadJournal::File>& original = written.at(entry);
            // Lines are lost only from the end, so what was read must be a beginning of the
            // original list, compared position by position.
            ASSERT_LE(read.size(), original.size());
            for (std::size_t i = 0; i < read.size(); ++i)
                EXPECT_TRUE(read[i] == original[i]) << read[i].Path.toStdString();
            files += read.size();
        }
        // The heading is the first line and each file has a line of its own. The whole text has 5
        // lines and yields 4 files, and a cut within the third line leaves 2 whole lines and 1
        // file. The maximum covers a cut within the heading, where the difference would be -1.
        const qsizetype wholeLines = text.left(cut).count('\n');
        EXPECT_EQ(files, static_cast<std::size_t>(std::max<qsizetype>(wholeLines - 1, 0)));
    }
}

} // namespace
} // namespace Quintrel::VideoDownload::Core
