#pragma once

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

protected:
    // Worker thread, once: records the work's end and tells the listening display.
    void Finish(std::exception_ptr error);

private:
    std::mutex mutex;
    WaitDisplay* listener = nullptr;
    std::exception_ptr error;
};

} // namespace Quintrel::Windows::Forms::Widgets
