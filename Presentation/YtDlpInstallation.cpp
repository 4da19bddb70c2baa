// SPDX-License-Identifier: MIT

#include "YtDlpInstallation.h"

#include "Properties/Settings.h"

#include "Core/Tools/YtDlpSearch.h"

#include "Host/Framework/WorkerThreads.h"

#include <QDir>
#include <QPromise>

#include <memory>

namespace Quintrel::VideoDownload::Presentation {

namespace {

// Remembers the latest yt-dlp search together with the path setting it was made for. Lookup starts
// a new search on a worker thread only when that path has changed or Forget has cleared it;
// otherwise callers share the same future.
struct Cache {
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
    // Shared: the worker's function must be copyable.
    auto promise = std::make_shared<QPromise<YtDlpInstallation::Result>>();
    QFuture<YtDlpInstallation::Result> future = promise->future();
    // Started before the worker runs, so that nobody sees a future that has not begun.
    promise->start();
    // Tracked like the waits' work, so that the application object waits for it.
    Framework::Threading::WorkerThreads::Start([path, promise] {
        promise->addResult(Core::YtDlpSearch::Find(path, Core::ToolsFolder()));
        promise->finish();
    });
    return future;
}

} // namespace

QFuture<YtDlpInstallation::Result> YtDlpInstallation::Lookup()
{
    const QString path = Properties::Settings::Default().YtDlpPath();
    Cache& cache = TheCache();
    // An optional without a value differs from any path, so the first call and the one after
    // Forget both search.
    if (cache.path != path) {
        cache.path = path;
        cache.lookup = StartLookup(path);
    }
    return cache.lookup;
}

void YtDlpInstallation::Forget()
{
    // The old future stays in place; whoever holds a copy can still read its result.
    TheCache().path.reset();
}

YtDlpInstallation::Result YtDlpInstallation::Found()
{
    // Blocks the calling thread until the search has its result.
    return Lookup().result();
}

QString YtDlpInstallation::NotFoundMessage()
{
    const Properties::Settings& settings = Properties::Settings::Default();
    return Core::YtDlpExecutable::NotFoundMessage(settings.YtDlpPath(), QDir::toNativeSeparators(settings.FileName()));
}

} // namespace Quintrel::VideoDownload::Presentation
