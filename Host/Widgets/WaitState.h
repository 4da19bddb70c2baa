// SPDX-License-Identifier: MIT

#pragma once

#include "Host/Framework/CancellationToken.h"

#include <exception>
#include <mutex>

namespace Quintrel::Windows::Forms::Widgets {

class WaitDisplay;

// What the wait's worker thread and the user-interface thread share. The worker may outlive the
// wait (after a cancel), so both sides hold it by shared_ptr and the worker touches no widget: it
// only posts "finished" to the display, and only while the display is still listening.
class WaitState {
public:
    virtual ~WaitState() = default;

    // User-interface thread: the display that is told when the work is done; null stops telling.
    void SetListener(WaitDisplay* display);
    // User-interface thread, once the work is finished: passes the function's exception on, if any.
    void RethrowError() const;
    // User-interface thread, when the user cancels: tells the work through its token.
    void Cancel();

protected:
    // Worker thread, once: records the work's end and tells the listening display.
    void Finish(std::exception_ptr error);
    const Framework::Threading::CancellationToken& Cancellation() const { return cancellation; }

private:
    std::mutex mutex;
    WaitDisplay* listener = nullptr;
    std::exception_ptr error;
    Framework::Threading::CancellationToken cancellation;
};

} // namespace Quintrel::Windows::Forms::Widgets
