// SPDX-License-Identifier: MIT

#include "ArchiveMember.h"

#include "ArchiveLibrary.h"
#include "ToolException.h"

#include <QCryptographicHash>
#include <QFile>

#include <memory>

namespace Quintrel::VideoDownload::Core {

namespace {

// Unpacks one named file of a zip archive into a new file and returns its SHA-256. Extract steps
// through the headers until the name matches, then hands the reader, which now stands at that
// entry, to Copy, which writes and hashes it block by block. Trouble with the archive is thrown as
// Step::Checksum, trouble with the target file as Step::Disk.
constexpr std::size_t BlockSize = std::size_t{64} * 1024;

// Lets unique_ptr free the reader on every way out of Extract, exceptions included.
struct ArchiveReader {
    void operator()(archive* reader) const { ArchiveLibrary::Loaded().ReadFree(reader); }
};

// Only builds the exception; the caller throws it. The message belongs to the reader, so it is
// copied while the reader still exists.
ToolException Unreadable(const QString& archiveName, archive* reader)
{
    return ToolException(ToolException::Step::Checksum,
                         ArchiveMember::tr("The archive \"%1\" could not be read: %2")
                             .arg(archiveName, QString::fromUtf8(ArchiveLibrary::Loaded().ErrorString(reader))));
}

// Hashes the bytes as they are written, so that the program need not be read again for it.
void Copy(archive* reader, const QString& archiveName, QFile& target, QCryptographicHash& hash)
{
    qint64 written = 0;
    for (;;) {
        const void* block = nullptr;
        std::size_t size = 0;
        la_int64_t offset = 0;
        // The block lies in libarchive's own buffer and is valid only until the next read, so it
        // is used up within this turn.
        const int status = ArchiveLibrary::Loaded().ReadDataBlock(reader, &block, &size, &offset);
        if (status == ARCHIVE_EOF)
            return;
        if (status != ARCHIVE_OK)
            throw Unreadable(archiveName, reader);
        written += static_cast<qint64>(size);
        // Each block must start where the last one ended: after 65536 bytes the next offset has to
        // be 65536, so a gap or a step back is refused. The size is checked before writing, so the
        // target never grows beyond LargestMember.
        if (offset != target.pos() || written > ArchiveMember::LargestMember)
            throw ToolException(ToolException::Step::Checksum,
                                ArchiveMember::tr("The archive \"%1\" holds no usable program.").arg(archiveName));
        if (target.write(static_cast<const char*>(block), static_cast<qint64>(size)) != static_cast<qint64>(size))
            throw ToolException(ToolException::Step::Disk, ArchiveMember::tr("\"%1\" could not be written: %2")
                                                               .arg(target.fileName(), target.errorString()));
        hash.addData(QByteArrayView(static_cast<const char*>(block), static_cast<qsizetype>(size)));
    }
}

} // namespace

QByteArray ArchiveMember::Extract(const QString& archiveName, const QString& name, const QString& targetName)
{
    const ArchiveLibrary& library = ArchiveLibrary::Loaded();
    const std::unique_ptr<archive, ArchiveReader> reader(library.ReadNew());
    library.ReadSupportFormatZip(reader.get());
    if (library.ReadOpenFilename(reader.get(), QFile::encodeName(archiveName).constData(), BlockSize) != ARCHIVE_OK)
        throw Unreadable(archiveName, reader.get());
    archive_entry* entry = nullptr;
    for (;;) {
        const int status = library.ReadNextHeader(reader.get(), &entry);
        if (status == ARCHIVE_EOF)
            throw ToolException(ToolException::Step::Checksum,
                                tr("The archive \"%1\" does not hold \"%2\".").arg(archiveName, name));
        // After a warning the header can still be used, so the search goes on; Copy accepts no
        // warning for the data.
        if (status != ARCHIVE_OK && status != ARCHIVE_WARN)
            throw Unreadable(archiveName, reader.get());
        // The whole path within the archive has to match, and a directory or link of that name is
        // passed over.
        if (library.EntryFiletype(entry) == AE_IFREG && QString::fromUtf8(library.EntryPathname(entry)) == name)
            break;
    }
    QFile target(targetName);
    // NewOnly fails if the file exists. As this stands before the try block, a file that was
    // already there is neither overwritten nor removed.
    if (!target.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw ToolException(ToolException::Step::Disk,
                            tr("\"%1\" could not be written: %2").arg(targetName, target.errorString()));
    try {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        Copy(reader.get(), archiveName, target, hash);
        // QFile buffers its writes, so a full disk may show only here; the hash must not be
        // returned before that.
        if (!target.flush())
            throw ToolException(ToolException::Step::Disk,
                                tr("\"%1\" could not be written: %2").arg(targetName, target.errorString()));
        return hash.result().toHex();
    } catch (...) {
        // Leaves no half-written program behind; remove() closes the file first.
        target.remove();
        throw;
    }
}

} // namespace Quintrel::VideoDownload::Core
