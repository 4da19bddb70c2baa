// SPDX-License-Identifier: MIT

#include "Core/Downloads/DownloadJournal.h"
#include "Core/Downloads/DownloadJournalFormat.h"
#include "Core/Downloads/DownloadRun.h"
#include "Core/Downloads/FileClaim.h"
#include "Core/TransferClient.h"

#include "tests/support/QStringPrinter.h"
#include "tests/support/TemporaryFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace Quintrel::VideoDownload::Core {
namespace {

using Testing::TemporaryFolder;

// A transfer that works in a folder of its own and never ends by itself.
class WorkingClient : public TransferClient {
public:
    explicit WorkingClient(QString folder)
        : work(std::move(folder))
    {
    }
    void CancelAsync() override {}
    bool IsBusy() const override { return true; }
    std::optional<QString> WorkFolder() const override { return work; }

private:
    QString work;
};

using Kind = DownloadJournal::Kind;
using Named = std::map<QString, Kind>;

// What the process's journals name in `folder`, and as what.
Named JournalFilesIn(const QString& folder)
{
    Named named;
    const QDir journals(DownloadJournal::DefaultFolder());
    for (const QString& name : journals.entryList({QStringLiteral("*.journal")}, QDir::Files)) {
        QFile journal(journals.filePath(name));
        EXPECT_TRUE(journal.open(QIODevice::ReadOnly));
        for (const auto& [entry, files] : DownloadJournalFormat::Read(journal.readAll())) {
            for (const DownloadJournal::File& file : files) {
                if (file.Path.startsWith(folder))
                    named[file.Path] = file.What;
            }
        }
    }
    return named;
}

// From the start of a download to its end, the journal names every file it made and only those:
// the extraction's output too, but never a device it writes through.
TEST(FileClaimJournal, NamesTheFilesMadeUntilTheDownloadEnds)
{
    const TemporaryFolder targets;
    const QString folder = QString::fromStdString(targets.Path().string());
    const QString target = QString::fromStdString(targets.File("tones.mp3"));
    auto claim = std::make_unique<FileClaim>(target, AfterTransfer::ExtractFlvAudio);

    EXPECT_EQ(JournalFilesIn(folder), (Named{{claim->Download(), Kind::File}, {target, Kind::Placeholder}}));

    const QString output = QString::fromStdString(targets.File("tones.mp3.abc123.part"));
    QFile made(output);
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    made.close();
    claim->NoteExtractionOutput(QStringLiteral("/dev/null"));
    claim->NoteExtractionOutput(output);
    EXPECT_EQ(JournalFilesIn(folder),
              (Named{{claim->Download(), Kind::File}, {target, Kind::Placeholder}, {output, Kind::File}}));

    claim->Release();
    EXPECT_TRUE(JournalFilesIn(folder).empty());
}

// yt-dlp's folder beside the target is noted as a folder; a link is not a folder of the transfer's.
TEST(FileClaimJournal, NotesTheTransfersWorkFolder)
{
    const TemporaryFolder targets;
    const QString folder = QString::fromStdString(targets.Path().string());
    const QString target = QString::fromStdString(targets.File("clip.mp4"));
    auto claim = std::make_unique<FileClaim>(target, AfterTransfer::Nothing);
    const QString work = QString::fromStdString(targets.File(".yt-dlp-Ab12Cd"));
    const QString link = QString::fromStdString(targets.File(".yt-dlp-link"));
    ASSERT_TRUE(QDir().mkdir(work));
    ASSERT_TRUE(QFile::link(work, link));

    claim->NoteWorkFolder(link);
    claim->NoteWorkFolder(work);

    EXPECT_EQ(JournalFilesIn(folder), (Named{{claim->Download(), Kind::File}, {work, Kind::Folder}}));
    claim->Release();
    EXPECT_TRUE(JournalFilesIn(folder).empty());
}

// The run that follows such a transfer notes its folder with the claim's files.
TEST(FileClaimJournal, ARunNotesItsTransfersWorkFolder)
{
    const TemporaryFolder targets;
    const QString folder = QString::fromStdString(targets.Path().string());
    const QString work = QString::fromStdString(targets.File(".yt-dlp-Ab12Cd"));
    ASSERT_TRUE(QDir().mkdir(work));
    auto claim = std::make_unique<FileClaim>(QString::fromStdString(targets.File("clip.mp4")), AfterTransfer::Nothing);
    const QString download = claim->Download();

    {
        const DownloadRun run(std::make_unique<WorkingClient>(work), std::move(claim), AfterTransfer::Nothing);
        EXPECT_EQ(JournalFilesIn(folder), (Named{{download, Kind::File}, {work, Kind::Folder}}));
    }
    EXPECT_TRUE(JournalFilesIn(folder).empty());
}

} // namespace
} // namespace Quintrel::VideoDownload::Core
