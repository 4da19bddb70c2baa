// SPDX-License-Identifier: MIT

#pragma once

namespace Quintrel::VideoDownload::Testing {

// Ends the test process with SIGALRM when the scope lasts longer than the given seconds, so that
// code which never returns (a scan that stops advancing, an open that waits for a writer) fails
// its test instead of stalling the whole run.
class Deadline {
public:
    explicit Deadline(unsigned seconds);
    ~Deadline();
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
};

} // namespace Quintrel::VideoDownload::Testing
