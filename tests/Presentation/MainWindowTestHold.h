// SPDX-License-Identifier: MIT

#pragma once

#include <sys/types.h>

#include <vector>

namespace Quintrel::VideoDownload::Testing {

// Holds running transfers where they are, however slow the machine: it stops the local video
// services that this process started (SIGSTOP), so their streams send nothing more until they are
// resumed, at the latest when the hold ends. Resume before a service is stopped for good.
class VideoServiceHold {
public:
    VideoServiceHold() = default;
    ~VideoServiceHold();
    VideoServiceHold(const VideoServiceHold&) = delete;
    VideoServiceHold& operator=(const VideoServiceHold&) = delete;

    // Stops every video service of this process that runs now; false when there was none.
    bool HoldAll();
    void ResumeAll();

private:
    std::vector<pid_t> held;
};

} // namespace Quintrel::VideoDownload::Testing
