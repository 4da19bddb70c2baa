// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <thread>

namespace Quintrel::Framework {

// One piece of a program's set-up, run on a thread of its own while the program's thread does
// the rest; the program waits for it where it needs its result, and at the latest when this ends.
class ConcurrentSetUp {
public:
    explicit ConcurrentSetUp(std::function<void()> work);
    ~ConcurrentSetUp();
    ConcurrentSetUp(const ConcurrentSetUp&) = delete;
    ConcurrentSetUp& operator=(const ConcurrentSetUp&) = delete;

    void Wait();

private:
    std::thread thread;
};

} // namespace Quintrel::Framework
