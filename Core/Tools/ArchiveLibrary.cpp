// SPDX-License-Identifier: MIT

#include "ArchiveLibrary.h"

#include "ToolException.h"

#include <dlfcn.h>

namespace Quintrel::VideoDownload::Core {

namespace {

// The library the package depends on (libarchive13); its interface is the one archive.h gives.
constexpr const char* LibraryName = "libarchive.so.13";

// Loads libarchive at run time into a table of function pointers. Loaded runs Load once; Load
// opens the library and has Resolve look up each function by name, which throws at the first one
// missing, so a table that is handed out has every pointer set. dlerror() forgets its message once
// read, so this function is called right after the step that failed, and once.
QString LastError()
{
    const char* error = dlerror();
    return error ? QString::fromLocal8Bit(error) : QString();
}

// The type comes from the member passed in, which archive.h declares. The name is not checked
// against it, so each name must stand beside its own member.
template <typename Function>
void Resolve(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function)
        throw ToolException(ToolException::Step::Disk,
                            ArchiveLibrary::tr("libarchive, which unpacks the tools, lacks %1: %2")
                                .arg(QLatin1String(name), LastError()));
}

} // namespace

const ArchiveLibrary& ArchiveLibrary::Loaded()
{
    // C++ lets one thread initialise this while others wait. If Load throws, it stays
    // uninitialised and the next call tries again.
    static const ArchiveLibrary library = Load();
    return library;
}

ArchiveLibrary ArchiveLibrary::Load()
{
    // Kept for the rest of the process, as a library linked to the program would be.
    void* library = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw ToolException(ToolException::Step::Disk,
                            tr("libarchive, which unpacks the tools, could not be loaded: %1").arg(LastError()));
    ArchiveLibrary functions;
    Resolve(library, "archive_read_new", functions.ReadNew);
    Resolve(library, "archive_read_support_format_zip", functions.ReadSupportFormatZip);
    Resolve(library, "archive_read_open_filename", functions.ReadOpenFilename);
    Resolve(library, "archive_read_next_header", functions.ReadNextHeader);
    Resolve(library, "archive_read_data_block", functions.ReadDataBlock);
    Resolve(library, "archive_read_free", functions.ReadFree);
    Resolve(library, "archive_error_string", functions.ErrorString);
    Resolve(library, "archive_entry_filetype", functions.EntryFiletype);
    Resolve(library, "archive_entry_pathname", functions.EntryPathname);
    return functions;
}

} // namespace Quintrel::VideoDownload::Core
