// SPDX-License-Identifier: MIT

#include "RunningDownloads.h"

#include "DownloadTarget.h"
#include "DownloadTask.h"
#include "VideoDownloader.h"

#include <algorithm>

namespace Quintrel::VideoDownload::Presentation {

// Keeps a shared list of tasks in the order they were added and tells listeners when it runs
// empty. Add and Remove change the list, the accessors read it, and Writing searches it for the
// task that holds a given file. The list shares ownership, so a task lives at least as long as it
// is listed.
void RunningDownloads::Add(std::shared_ptr<DownloadTask> task)
{
    tasks.push_back(std::move(task));
}

void RunningDownloads::Remove(const std::shared_ptr<DownloadTask>& task)
{
    const auto found = std::find(tasks.begin(), tasks.end(), task);
    if (found == tasks.end())
        return;
    tasks.erase(found);
    // Emitted after the erase, so a slot already sees the empty list. An unknown task returned
    // earlier and cannot repeat the signal.
    if (tasks.empty())
        emit Emptied();
}

void RunningDownloads::Clear()
{
    // Noted before clearing, so that clearing an empty list emits nothing.
    const bool hadTasks = !tasks.empty();
    tasks.clear();
    if (hadTasks)
        emit Emptied();
}

const RunningDownloads::Tasks& RunningDownloads::All() const
{
    return tasks;
}

std::size_t RunningDownloads::size() const
{
    return tasks.size();
}

bool RunningDownloads::empty() const
{
    return tasks.empty();
}

RunningDownloads::Tasks::const_iterator RunningDownloads::begin() const
{
    return tasks.begin();
}

RunningDownloads::Tasks::const_iterator RunningDownloads::end() const
{
    return tasks.end();
}

// The list must not be empty.
const std::shared_ptr<DownloadTask>& RunningDownloads::back() const
{
    return tasks.back();
}

// The index is not checked and must be below size().
const std::shared_ptr<DownloadTask>& RunningDownloads::operator[](std::size_t index) const
{
    return tasks[index];
}

std::shared_ptr<DownloadTask> RunningDownloads::Writing(const QString& file) const
{
    const QString place = DownloadTarget::Place(file);
    for (const auto& task : tasks) {
        // A task without a downloader has no files to compare yet.
        if (!task->Downloader)
            continue;
        for (const QString& written : task->Downloader->FilesWritten()) {
            if (DownloadTarget::Place(written) == place)
                return task;
        }
    }
    return nullptr;
}

} // namespace Quintrel::VideoDownload::Presentation
