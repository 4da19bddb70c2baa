// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace Quintrel::AppFramework {

// An advisory lock on a file that the kernel lets go of when its holder ends, however it ends, so
// it never goes stale. The file names the holder's process id for whoever looks; nothing depends on
// it, so it is written without a flush to disk.
class ExclusiveFileLock {
public:
    enum class Outcome {
        Locked,
        HeldElsewhere,
        // The file cannot be made or opened (no runtime folder, say).
        Unavailable,
    };

    explicit ExclusiveFileLock(QString file);
    ~ExclusiveFileLock();
    ExclusiveFileLock(const ExclusiveFileLock&) = delete;
    ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;

    // Takes the lock without waiting; once held, it stays held until this object is destroyed.
    Outcome TryLock();

private:
    const QString path;
    int descriptor = -1;
};

} // namespace Quintrel::AppFramework
