// SPDX-License-Identifier: MIT

#include "ExclusiveFileLock.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Quintrel::AppFramework {

// Holds an flock on a file through an open descriptor: construction only stores the path, TryLock
// opens the file and locks it, and the destructor's close lets go, leaving the file in place.
ExclusiveFileLock::ExclusiveFileLock(QString file)
    : path(std::move(file))
{
}

ExclusiveFileLock::~ExclusiveFileLock()
{
    if (descriptor >= 0)
        ::close(descriptor);
}

ExclusiveFileLock::Outcome ExclusiveFileLock::TryLock()
{
    if (descriptor >= 0)
        return Outcome::Locked;
    // O_CLOEXEC keeps a program started from here from inheriting the descriptor, and with it the
    // lock.
    const int opened = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (opened < 0)
        return Outcome::Unavailable;
    if (::flock(opened, LOCK_EX | LOCK_NB) != 0) {
        // Read before close, which may overwrite errno; EWOULDBLOCK alone means that another
        // holder has the lock.
        const int error = errno;
        ::close(opened);
        return error == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::Unavailable;
    }
    descriptor = opened;
    const QByteArray holder = QByteArray::number(::getpid()) + '\n';
    // The lock holds all the same when the note of its holder cannot be written.
    [[maybe_unused]] const bool noted = ::ftruncate(descriptor, 0) == 0
                                        && ::write(descriptor, holder.constData(), holder.size()) == holder.size();
    return Outcome::Locked;
}

} // namespace Quintrel::AppFramework
