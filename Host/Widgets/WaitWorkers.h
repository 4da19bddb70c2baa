// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

namespace Quintrel::Windows::Forms::Widgets {

// The threads on which waits run their work. A cancelled wait returns at once while its work winds
// down; that work stays tracked here, never detached, and the application object waits for all of
// it when it is destroyed, so nothing outlives it. A thread ends as soon as its work is done.
class WaitWorkers {
public:
    // User-interface thread, while the application object exists: runs the work on a thread of its own.
    static void Start(std::function<void()> work);
};

} // namespace Quintrel::Windows::Forms::Widgets
