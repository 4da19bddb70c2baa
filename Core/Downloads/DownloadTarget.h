// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace Quintrel::VideoDownload::Core {

// The file a download writes for the path the user chose, worked out by the rule flvaudio has: the
// file at the end of its symbolic links, which the download writes while the link stays.
class DownloadTarget {
public:
    // The file behind `chosen`. Throws, naming `chosen`, when that is there and is no ordinary file
    // (a folder, a pipe, a device), which a download could only block on or destroy.
    static QString Check(const QString& chosen);
    // Where `file` is, for telling whether two names lead to one file: behind its links, in its
    // folder's canonical form, whether or not the file exists yet.
    static QString Place(const QString& file);
};

} // namespace Quintrel::VideoDownload::Core
