// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>

#include <archive.h>
#include <archive_entry.h>

namespace Quintrel::VideoDownload::Core {

// libarchive, loaded when an archive is first unpacked rather than with the program: only getting
// the tools unpacks one (Deno's), and loading libarchive and the libraries it needs made every
// start wait about a millisecond.
class ArchiveLibrary {
    Q_DECLARE_TR_FUNCTIONS(ArchiveLibrary)

public:
    // Loaded once, on first use, and kept. Throws ToolException (Step::Disk, since it is the
    // installation that is amiss) when the library or one of its functions is missing.
    static const ArchiveLibrary& Loaded();

    decltype(&archive_read_new) ReadNew = nullptr;
    decltype(&archive_read_support_format_zip) ReadSupportFormatZip = nullptr;
    decltype(&archive_read_open_filename) ReadOpenFilename = nullptr;
    decltype(&archive_read_next_header) ReadNextHeader = nullptr;
    decltype(&archive_read_data_block) ReadDataBlock = nullptr;
    decltype(&archive_read_free) ReadFree = nullptr;
    decltype(&archive_error_string) ErrorString = nullptr;
    decltype(&archive_entry_filetype) EntryFiletype = nullptr;
    decltype(&archive_entry_pathname) EntryPathname = nullptr;

private:
    ArchiveLibrary() = default;
    static ArchiveLibrary Load();
};

} // namespace Quintrel::VideoDownload::Core
