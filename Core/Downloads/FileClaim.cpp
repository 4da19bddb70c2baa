// SPDX-License-Identifier: MIT

#include "FileClaim.h"

#include "DownloadJournal.h"
#include "DownloadTarget.h"
#include "DownloadTexts.h"

#include "Audio/AudioFileError.h"
#include "Audio/SiblingFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace Quintrel::VideoDownload::Core {

namespace {

// Reserves the files of a download and sees that they are either committed or removed. The
// constructor resolves the target, opens a journal entry and creates the files; the caller then
// fills the download and ends with PlaceDownload or KeepExtractedTarget, which both commit through
// Settle. Without a commit, Release deletes what the claim made, at the latest in the destructor.
// Whenever a file is taken over, NoteFiles brings the journal entry up to date, so the entry has
// to live until the files are settled or deleted.
std::string LocalPath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString FromLocalPath(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QString Quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString SystemReason(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

} // namespace

// The target is checked before the journal entry is made, in the order the members are declared,
// so a refused target leaves no entry behind.
FileClaim::FileClaim(const QString& chosenFile, AfterTransfer then)
    : chosen(chosenFile)
    , target(DownloadTarget::Check(chosenFile))
    , journalEntry(DownloadJournal::Process().NewEntry())
{
    try {
        if (then == AfterTransfer::ExtractFlvAudio)
            MakePlaceholder();
        // Beside the target, on its disk: a small temporary folder would refuse a download for
        // which the target's disk has room.
        downloadPath = FromLocalPath(Audio::SiblingFile::Create(LocalPath(target)));
    } catch (const Audio::AudioFileError& failure) {
        // The destructor does not run for an object whose constructor throws, so the files made so
        // far and the journal entry are given up here.
        Release();
        throw std::runtime_error(UserMessage(failure).toStdString());
    } catch (...) {
        Release();
        throw;
    }
    download = OwnedFile(downloadPath);
    NoteFiles();
}

FileClaim::~FileClaim()
{
    Release();
}

const QString& FileClaim::Download() const
{
    return downloadPath;
}

const QString& FileClaim::Chosen() const
{
    return chosen;
}

std::vector<QString> FileClaim::FilesWritten() const
{
    return {target, downloadPath};
}

void FileClaim::TakeReplacedDownload()
{
    // The new file has another inode. Without reading it again, Delete would take the file for
    // somebody else's and leave it on the disk.
    download = OwnedFile(downloadPath);
    NoteFiles();
}

void FileClaim::PlaceDownload()
{
    // If Replace throws, Settle is not reached: the claim stays uncommitted, and Release still
    // removes the download.
    Audio::SiblingFile::Replace(LocalPath(downloadPath), LocalPath(target));
    Settle();
}

void FileClaim::NoteWorkFolder(const QString& folder)
{
    const QFileInfo made(folder);
    // isDir follows links while OwnedFile records the link itself, so a link to a folder has to be
    // turned away separately.
    if (!made.isDir() || made.isSymLink())
        return;
    workFolder = OwnedFile(folder);
    NoteFiles();
}

void FileClaim::NoteExtractionOutput(const QString& written)
{
    // A device or a pipe is written through; it is never the download's to remove.
    const QFileInfo file(written);
    if (!file.isFile() || file.isSymLink())
        return;
    extractionOutput = OwnedFile(written);
    NoteFiles();
}

void FileClaim::KeepExtractedTarget()
{
    // Deleted before Settle, because Release does nothing once committed, and while the journal
    // entry still lists the file in case the process dies in between.
    download.Delete();
    Settle();
}

void FileClaim::Release()
{
    if (committed)
        return;
    // Both deletions do nothing for a file that was never taken or is already deleted, so the
    // destructor may follow an explicit Release. The work folder and the extraction output are
    // left to those who made them.
    download.Delete();
    placeholder.Delete();
    DownloadJournal::Process().Forget(journalEntry);
}

void FileClaim::Settle()
{
    // Also protects the placeholder: audio written straight into it keeps its inode, and Release
    // would delete the finished file.
    committed = true;
    DownloadJournal::Process().Forget(journalEntry);
}

void FileClaim::NoteFiles()
{
    // The list is built anew from what is owned at this moment, with absolute paths so that the
    // entry does not depend on the working directory.
    std::vector<DownloadJournal::File> files;
    for (const OwnedFile* made : {&download, &placeholder, &extractionOutput}) {
        if (made->IsOwned())
            files.push_back({QFileInfo(made->Path()).absoluteFilePath(), made->Device(), made->Inode(),
                             made == &placeholder ? DownloadJournal::Kind::Placeholder : DownloadJournal::Kind::File});
    }
    if (workFolder.IsOwned())
        files.push_back({QFileInfo(workFolder.Path()).absoluteFilePath(), workFolder.Device(), workFolder.Inode(),
                         DownloadJournal::Kind::Folder});
    DownloadJournal::Process().Note(journalEntry, files);
}

// The empty placeholder keeps the chosen name taken while the stream downloads. A file already
// there is left as it is until the audio replaces it; either way, a folder in which the audio
// could not be written is found out now rather than after the whole download.
void FileClaim::MakePlaceholder()
{
    const QByteArray file = QFile::encodeName(target);
    // O_EXCL makes the check and the creation one step, so a file that appears in the meantime is
    // never taken for the placeholder.
    const int descriptor = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0) {
        ::close(descriptor);
        placeholder = OwnedFile(target);
        return;
    }
    int errorNumber = errno;
    if (errorNumber == EEXIST) {
        const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
        // The folder must be writable too, since replacing a file changes its folder. On success
        // the placeholder stays unowned, so Release cannot delete the user's file.
        if (::access(file.constData(), W_OK) == 0 && ::access(folder.constData(), W_OK) == 0)
            return;
        // Gives the reason access failed: for a read-only file the user reads that permission is
        // denied, not that the file exists.
        errorNumber = errno;
    }
    throw std::runtime_error(DownloadTexts::NoPlaceholder(UserFileName(), SystemReason(errorNumber)).toStdString());
}

QString FileClaim::UserFileName() const
{
    return QDir::toNativeSeparators(chosen);
}

QString FileClaim::UserMessage(const std::exception& failure) const
{
    const auto* fileError = dynamic_cast<const Audio::AudioFileError*>(&failure);
    if (!fileError)
        return QString::fromUtf8(failure.what());
    const QString file = FromLocalPath(fileError->File());
    QString name = Quoted(QDir::toNativeSeparators(file));
    // The path is still empty when creating the download failed. DownloadFor brings its own
    // quotation marks, so its result is not quoted again.
    if (!downloadPath.isEmpty() && DownloadTarget::Place(file) == DownloadTarget::Place(downloadPath))
        name = DownloadTexts::DownloadFor(UserFileName());
    else if (DownloadTarget::Place(file) == DownloadTarget::Place(target))
        name = Quoted(UserFileName());
    return QString::fromStdString(fileError->NamingFileAs(name.toStdString()));
}

} // namespace Quintrel::VideoDownload::Core
