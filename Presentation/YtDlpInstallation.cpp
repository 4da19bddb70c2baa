#include "YtDlpInstallation.h"

#include "Properties/Settings.h"

#include <QPromise>

#include <mutex>
#include <thread>

namespace Quintrel::VideoDownload::Presentation {

namespace {

struct Cache {
    std::mutex access;
    std::optional<QString> path;
    QFuture<YtDlpInstallation::Result> lookup;
};

Cache& TheCache()
{
    static Cache cache;
    return cache;
}

QFuture<YtDlpInstallation::Result> StartLookup(const QString& path)
{
    QPromise<YtDlpInstallation::Result> promise;
    QFuture<YtDlpInstallation::Result> future = promise.future();
    promise.start();
    // Detached: Release waits for the result, and nothing of the thread is touched after it.
    std::thread([path, promise = std::move(promise)]() mutable {
        promise.addResult(Core::YtDlpExecutable::Find(path));
        promise.finish();
    }).detach();
    return future;
}

} // namespace

QFuture<YtDlpInstallation::Result> YtDlpInstallation::Lookup()
{
    const QString path = Properties::Settings::Default().YtDlpPath();
    Cache& cache = TheCache();
    const std::lock_guard lock(cache.access);
    if (cache.path != path) {
        cache.path = path;
        cache.lookup = StartLookup(path);
    }
    return cache.lookup;
}

YtDlpInstallation::Result YtDlpInstallation::Found()
{
    return Lookup().result();
}

void YtDlpInstallation::Release()
{
    Cache& cache = TheCache();
    const std::lock_guard lock(cache.access);
    if (cache.path)
        cache.lookup.waitForFinished();
}

} // namespace Quintrel::VideoDownload::Presentation
