// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <sys/types.h>

namespace Quintrel::VideoDownload::Core {

// A file that a download made. It is deleted only while its name still leads to that very file:
// what has taken its place since (the finished download renamed over it, a file of the user's)
// is not the download's to delete.
class OwnedFile {
public:
    OwnedFile() = default;
    // Takes the file that `filePath` names now as the download's own.
    explicit OwnedFile(QString filePath);

    const QString& Path() const;
    // False when nothing was there to take, or once deleted.
    bool IsOwned() const { return owned; }
    dev_t Device() const { return device; }
    ino_t Inode() const { return inode; }
    // Deletes the file if it is still the one that was made; a missing file is no failure, and a
    // failure to delete is not reported.
    void Delete();

private:
    bool IsStillOurs() const;

    QString path;
    dev_t device = 0;
    ino_t inode = 0;
    bool owned = false;
};

} // namespace Quintrel::VideoDownload::Core
