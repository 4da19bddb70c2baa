// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <thread>

namespace Quintrel::Framework {

// One piece of a program's set-up, run on a thread of its own while the program's thread does the
// rest (a connection that a later step would otherwise wait for, say); waited for when this ends.
class ConcurrentSetUp {
public:
    explicit ConcurrentSetUp(std::function<void()> work);
    ~ConcurrentSetUp();
    ConcurrentSetUp(const ConcurrentSetUp&) = delete;
    ConcurrentSetUp& operator=(const ConcurrentSetUp&) = delete;

    // Waits for the work to be done, where the next step needs it before this object ends.
    void Wait();

private:
    std::thread thread;
};

} // namespace Quintrel::Framework
