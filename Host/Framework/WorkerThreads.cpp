// SPDX-License-Identifier: MIT

#include "WorkerThreads.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <limits>

namespace Quintrel::Framework::Threading {

namespace {

QThreadPool* pool = nullptr;

// Runs while the application object is destroyed, before it lets go of anything.
void WaitForAllWork()
{
    pool->waitForDone();
    delete pool;
    pool = nullptr;
}

QThreadPool& Pool()
{
    if (pool == nullptr) {
        pool = new QThreadPool();
        // An idle thread would be counted as a leftover of the wait that last used it.
        pool->setExpiryTimeout(0);
        // Every wait gets a thread at once, never a place in a queue behind work that winds down.
        pool->setMaxThreadCount(std::numeric_limits<int>::max());
        qAddPostRoutine(WaitForAllWork);
    }
    return *pool;
}

} // namespace

void WorkerThreads::Start(std::function<void()> work)
{
    Pool().start(std::move(work));
}

} // namespace Quintrel::Framework::Threading
