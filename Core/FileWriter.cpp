// SPDX-License-Identifier: MIT

#include "FileWriter.h"

#include "Host/Framework/WorkerThreads.h"

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <unistd.h>

namespace Quintrel::VideoDownload::Core {

namespace {

QString SystemReason(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

// A write that stops short (the disk filled, the file size limit was reached) reports no error of
// its own; writing the rest again fails with the system's reason for it.
int WriteWhole(int descriptor, const QByteArray& data)
{
    for (qsizetype offset = 0; offset < data.size();) {
        const ssize_t written = ::write(descriptor, data.constData() + offset,
                                        static_cast<size_t>(data.size() - offset));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : ENOSPC;
        offset += written;
    }
    return 0;
}

int Truncate(int descriptor)
{
    if (::ftruncate(descriptor, 0) != 0 || ::lseek(descriptor, 0, SEEK_SET) != 0)
        return errno;
    return 0;
}

} // namespace

struct FileWriter::State {
    std::mutex mutex;
    std::condition_variable wake;
    // A piece without bytes and with startOver set empties the file.
    struct Piece {
        QByteArray data;
        bool startOver = false;
    };
    std::deque<Piece> queue;
    qint64 backlog = 0;
    bool overLimit = false;
    bool closing = false;
    bool failed = false;
    int descriptor = -1;
    // Null once the owner is gone; signals are posted to it only under the mutex, so that it cannot
    // go between the check and the post (the events posted to an object go with it).
    FileWriter* owner = nullptr;

    template <typename Signal>
    void Tell(Signal signal)
    {
        if (owner != nullptr)
            QMetaObject::invokeMethod(owner, signal, Qt::QueuedConnection);
    }
};

FileWriter::FileWriter(int fileDescriptor)
    : state(std::make_shared<State>())
{
    state->descriptor = fileDescriptor;
    state->owner = this;
    Framework::Threading::WorkerThreads::Start([shared = state] { Run(shared); });
}

FileWriter::~FileWriter()
{
    const std::lock_guard<std::mutex> lock(state->mutex);
    state->owner = nullptr;
    state->queue.clear();
    state->closing = true;
    state->wake.notify_one();
}

void FileWriter::Write(QByteArray data)
{
    const std::lock_guard<std::mutex> lock(state->mutex);
    if (state->failed || state->closing)
        return;
    state->backlog += data.size();
    state->overLimit = state->overLimit || state->backlog > BacklogLimit;
    state->queue.push_back({std::move(data), false});
    state->wake.notify_one();
}

void FileWriter::StartOver()
{
    const std::lock_guard<std::mutex> lock(state->mutex);
    if (state->failed || state->closing)
        return;
    state->queue.push_back({QByteArray(), true});
    state->wake.notify_one();
}

void FileWriter::Close()
{
    const std::lock_guard<std::mutex> lock(state->mutex);
    state->closing = true;
    state->wake.notify_one();
}

qint64 FileWriter::Backlog() const
{
    const std::lock_guard<std::mutex> lock(state->mutex);
    return state->backlog;
}

void FileWriter::Run(const std::shared_ptr<State>& state)
{
    // A writer whose owner is still there when the application object goes would wait for ever.
    const auto ending = Framework::Threading::WorkerThreads::Ending().Register([&state] {
        const std::lock_guard<std::mutex> stop(state->mutex);
        state->closing = true;
        state->wake.notify_one();
    });
    std::unique_lock<std::mutex> lock(state->mutex);
    for (;;) {
        state->wake.wait(lock, [&] { return !state->queue.empty() || state->closing; });
        if (state->queue.empty())
            break;
        const State::Piece piece = std::move(state->queue.front());
        state->queue.pop_front();
        lock.unlock();
        const int failure = piece.startOver ? Truncate(state->descriptor) : WriteWhole(state->descriptor, piece.data);
        lock.lock();
        state->backlog -= piece.data.size();
        if (failure != 0 && !state->failed) {
            state->failed = true;
            state->queue.clear();
            state->backlog = 0;
            const QString reason = SystemReason(failure);
            state->Tell([owner = state->owner, reason] { emit owner->Failed(reason); });
        }
        if (state->overLimit && state->backlog <= BacklogLimit / 2) {
            state->overLimit = false;
            state->Tell([owner = state->owner] { emit owner->Drained(); });
        }
    }
    lock.unlock();
    const int closed = ::close(state->descriptor);
    const int failure = closed == 0 ? 0 : errno;
    lock.lock();
    if (failure != 0 && !state->failed) {
        state->failed = true;
        const QString reason = SystemReason(failure);
        state->Tell([owner = state->owner, reason] { emit owner->Failed(reason); });
    }
    state->Tell([owner = state->owner] { emit owner->Closed(); });
}

} // namespace Quintrel::VideoDownload::Core
