// SPDX-License-Identifier: MIT

#include "ConcurrentSetUp.h"

namespace Quintrel::Framework {

ConcurrentSetUp::ConcurrentSetUp(std::function<void()> work)
    : thread(std::move(work))
{
}

ConcurrentSetUp::~ConcurrentSetUp()
{
    Wait();
}

void ConcurrentSetUp::Wait()
{
    // A second call, such as the destructor's after an explicit Wait, finds nothing to join and
    // returns.
    if (thread.joinable())
        thread.join();
}

} // namespace Quintrel::Framework
