// SPDX-License-Identifier: MIT

#include "WorkerThreads.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <limits>

namespace Quintrel::Framework::Threading {

namespace {

struct Workers {
    QThreadPool threads;
    CancellationToken ending;
};

Workers* workers = nullptr;

// Runs while the application object is destroyed, before it lets go of anything.
void WaitForAllWork()
{
    workers->ending.Cancel();
    workers->threads.waitForDone();
    delete workers;
    workers = nullptr;
}

Workers& TheWorkers()
{
    if (workers == nullptr) {
        workers = new Workers();
        // An idle thread would be counted as a leftover of the wait that last used it.
        workers->threads.setExpiryTimeout(0);
        // Every wait gets a thread at once, never a place in a queue behind work that winds down.
        workers->threads.setMaxThreadCount(std::numeric_limits<int>::max());
        qAddPostRoutine(WaitForAllWork);
    }
    return *workers;
}

} // namespace

void WorkerThreads::Start(std::function<void()> work)
{
    TheWorkers().threads.start(std::move(work));
}

const CancellationToken& WorkerThreads::Ending()
{
    return TheWorkers().ending;
}

} // namespace Quintrel::Framework::Threading
