// SPDX-License-Identifier: MIT

#pragma once

#include "OwnedFile.h"

#include "Core/Sources/StreamOffer.h"

#include <QString>

#include <exception>
#include <vector>

namespace Quintrel::VideoDownload::Core {

// The files of one download, settled before any byte is downloaded, and removed unless the download
// is committed. The download is written beside the target: one that becomes the target replaces it
// with one rename, so that a failed one leaves it as it was; for an FLV file whose audio is taken
// out, an empty placeholder keeps the chosen name taken meanwhile (unless a writable file is there
// already).
class FileClaim {
public:
    // Throws, with the user's message naming `chosen`, when the target is no ordinary file or its
    // files cannot be made.
    FileClaim(const QString& chosen, AfterTransfer then);
    ~FileClaim();
    FileClaim(const FileClaim&) = delete;
    FileClaim& operator=(const FileClaim&) = delete;

    // The file the transfer writes.
    const QString& Download() const;
    // The file the user chose, as the user chose it.
    const QString& Chosen() const;
    // The files the download writes: the target behind its links and the download.
    std::vector<QString> FilesWritten() const;

    // The transfer put a new file in the download's place, which is the download's own now.
    void TakeReplacedDownload();
    // The finished download takes the target's place. Throws AudioFileError naming the target.
    void PlaceDownload();
    // The transfer's own folder, which it removes itself when it ends: noted for the clean-up
    // after a crash only.
    void NoteWorkFolder(const QString& folder);
    // The extractor has made the file it writes the audio into, which it removes itself unless it
    // keeps it: noted for the clean-up after a crash only.
    void NoteExtractionOutput(const QString& written);
    // The audio is in the target: the download goes, the target stays.
    void KeepExtractedTarget();
    // Deletes the files this claim made, unless committed; failures are not reported.
    void Release();

    // A failure's message for the user, with the files named as the user knows them: the audio
    // code names the files it reads and writes, the temporary download among them.
    QString UserMessage(const std::exception& failure) const;
    QString UserFileName() const;

private:
    void MakePlaceholder();
    // Notes the files made so far in the journal, for the clean-up after a crash.
    void NoteFiles();
    void Settle();

    QString chosen;
    // The file behind the chosen name's links, which the download writes or replaces.
    QString target;
    QString downloadPath;
    OwnedFile download;
    OwnedFile placeholder;
    OwnedFile extractionOutput;
    OwnedFile workFolder;
    quint64 journalEntry;
    bool committed = false;
};

} // namespace Quintrel::VideoDownload::Core
