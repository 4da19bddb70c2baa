// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

namespace Quintrel::VideoDownload::Core {

// Takes one file out of a zip archive with libarchive, by its name in the archive.
class ArchiveMember {
    Q_DECLARE_TR_FUNCTIONS(ArchiveMember)

public:
    // A program unpacked larger than this is no program of a release.
    static constexpr qint64 LargestMember = qint64{1} << 30;

    // Writes the member called name (at the top of the archive) to target, which must not be
    // there yet, and returns the SHA-256 (in hex) of the bytes written. Throws ToolException: Step::Checksum for an archive that is
    // unreadable or lacks the member, Step::Disk when the target cannot be written. A target left
    // unfinished is removed.
    static QByteArray Extract(const QString& archive, const QString& name, const QString& target);
};

} // namespace Quintrel::VideoDownload::Core
