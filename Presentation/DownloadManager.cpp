// SPDX-License-Identifier: MIT

#include "DownloadManager.h"

#include "DownloadTask.h"
#include "VideoDownloader.h"

#include "Core/Downloads/DownloadTarget.h"

#include <QCoreApplication>
#include <QNetworkCookieJar>

#include <algorithm>

namespace Quintrel::VideoDownload::Presentation {

namespace {

DownloadManager* instance = nullptr;

// Runs while the application object is destroyed: the manager's Qt objects must go before it.
void DeleteInstance()
{
    delete instance;
    instance = nullptr;
}

} // namespace

DownloadManager& DownloadManager::Instance()
{
    if (instance == nullptr) {
        instance = new DownloadManager();
        qAddPostRoutine(DeleteInstance);
    }
    return *instance;
}

DownloadManager::DownloadManager()
    : cookies(std::make_shared<QNetworkCookieJar>())
{
}

DownloadManager::~DownloadManager() = default;

void DownloadManager::Add(std::shared_ptr<DownloadTask> task)
{
    tasks.push_back(std::move(task));
}

void DownloadManager::Remove(const std::shared_ptr<DownloadTask>& task)
{
    const auto found = std::find(tasks.begin(), tasks.end(), task);
    if (found == tasks.end())
        return;
    tasks.erase(found);
    if (tasks.empty())
        emit Emptied();
}

const DownloadManager::Tasks& DownloadManager::All() const
{
    return tasks;
}

std::size_t DownloadManager::size() const
{
    return tasks.size();
}

bool DownloadManager::empty() const
{
    return tasks.empty();
}

DownloadManager::Tasks::const_iterator DownloadManager::begin() const
{
    return tasks.begin();
}

DownloadManager::Tasks::const_iterator DownloadManager::end() const
{
    return tasks.end();
}

const std::shared_ptr<DownloadTask>& DownloadManager::back() const
{
    return tasks.back();
}

const std::shared_ptr<DownloadTask>& DownloadManager::operator[](std::size_t index) const
{
    return tasks[index];
}

std::shared_ptr<DownloadTask> DownloadManager::Writing(const QString& file) const
{
    const QString place = Core::DownloadTarget::Place(file);
    for (const auto& task : tasks) {
        if (!task->Downloader)
            continue;
        for (const QString& written : task->Downloader->FilesWritten()) {
            if (Core::DownloadTarget::Place(written) == place)
                return task;
        }
    }
    return nullptr;
}

const std::shared_ptr<QNetworkCookieJar>& DownloadManager::Cookies() const
{
    return cookies;
}

} // namespace Quintrel::VideoDownload::Presentation
