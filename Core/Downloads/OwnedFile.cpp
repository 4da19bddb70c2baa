// SPDX-License-Identifier: MIT

#include "OwnedFile.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace Quintrel::VideoDownload::Core {

// Remembers a file by device and inode as well as by path, using lstat so that a link counts as
// itself, and compares all of them again before deleting.
OwnedFile::OwnedFile(QString filePath)
    : path(std::move(filePath))
{
    struct stat status {};
    if (::lstat(QFile::encodeName(this->path).constData(), &status) == 0) {
        device = status.st_dev;
        inode = status.st_ino;
        owned = true;
    }
}

const QString& OwnedFile::Path() const
{
    return path;
}

void OwnedFile::Delete()
{
    if (IsStillOurs())
        ::unlink(QFile::encodeName(path).constData());
    // Cleared even if nothing was deleted, so a second Delete cannot touch the name.
    owned = false;
}

bool OwnedFile::IsStillOurs() const
{
    struct stat status {};
    return owned && ::lstat(QFile::encodeName(path).constData(), &status) == 0 && status.st_dev == device
           && status.st_ino == inode;
}

} // namespace Quintrel::VideoDownload::Core
