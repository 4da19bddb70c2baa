// SPDX-License-Identifier: MIT

#pragma once

#include "CancellationToken.h"

#include <functional>

namespace Quintrel::Framework::Threading {

// The threads on which the program runs work beside the user-interface thread: the waits' lookups,
// the downloads' audio extraction and file writes. Work that is no longer waited for (a cancelled
// wait) winds down here, never detached, and the application object waits for all of it when it
// is destroyed, so nothing outlives it. A thread ends as soon as its work is done.
class WorkerThreads {
public:
    // User-interface thread, while the application object exists: runs the work on a thread of its own.
    static void Start(std::function<void()> work);
    // Cancelled once the application object is being destroyed, just before it waits for the
    // work: work that would otherwise wait for more (a writer for its next bytes) ends on it.
    static const CancellationToken& Ending();
};

} // namespace Quintrel::Framework::Threading
