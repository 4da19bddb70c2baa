// SPDX-License-Identifier: MIT

#include "Core/Downloads/DownloadJournal.h"
#include "Core/Downloads/DownloadJournalFormat.h"
#include "Core/Downloads/FileClaim.h"

#include "tests/support/QStringPrinter.h"
#include "tests/support/TemporaryFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace Quintrel::VideoDownload::Core {
namespace {

using Testing::TemporaryFolder;

// What the process's journals name in `folder`: path and whether it is a placeholder.
std::map<QString, bool> JournalFilesIn(const QString& folder)
{
    std::map<QString, bool> named;
    const QDir journals(DownloadJournal::DefaultFolder());
    for (const QString& name : journals.entryList({QStringLiteral("*.journal")}, QDir::Files)) {
        QFile journal(journals.filePath(name));
        EXPECT_TRUE(journal.open(QIODevice::ReadOnly));
        for (const auto& [entry, files] : DownloadJournalFormat::Read(journal.readAll())) {
            for (const DownloadJournal::File& file : files) {
                if (file.Path.startsWith(folder))
                    named[file.Path] = file.Placeholder;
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

    EXPECT_EQ(JournalFilesIn(folder), (std::map<QString, bool>{{claim->Download(), false}, {target, true}}));

    const QString output = QString::fromStdString(targets.File("tones.mp3.abc123.part"));
    QFile made(output);
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    made.close();
    claim->NoteExtractionOutput(QStringLiteral("/dev/null"));
    claim->NoteExtractionOutput(output);
    EXPECT_EQ(JournalFilesIn(folder),
              (std::map<QString, bool>{{claim->Download(), false}, {target, true}, {output, false}}));

    claim->Release();
    EXPECT_TRUE(JournalFilesIn(folder).empty());
}

} // namespace
} // namespace Quintrel::VideoDownload::Core
