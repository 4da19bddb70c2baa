// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

namespace Quintrel::Framework::Threading {

// The threads on which the program runs work beside the user-interface thread: the waits' lookups
// and the downloads' audio extraction. Work that is no longer waited for (a cancelled wait) winds
// down here, never detached, and the application object waits for all of it when it is destroyed,
// so nothing outlives it. A thread ends as soon as its work is done.
class WorkerThreads {
public:
    // User-interface thread, while the application object exists: runs the work on a thread of its own.
    static void Start(std::function<void()> work);
};

} // namespace Quintrel::Framework::Threading
