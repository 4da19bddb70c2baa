// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>

namespace Quintrel::VideoDownload::Testing {

// What this process holds right now, as Linux shows it in /proc: for tests that check that work
// which was given up leaves nothing behind.
class ProcessResources {
public:
    // The threads of this process.
    static int ThreadCount();
    // Their names, one after the other, for a failure message.
    static std::string ThreadNames();
    // The system's id of the calling thread, and whether a thread of this process has that id.
    static long CurrentThreadId();
    static bool ThreadExists(long threadId);
    // This process's TCP connections to a port of this machine (IPv4 or IPv6), in any state that
    // still holds a socket of the process.
    static int ConnectionsToPort(std::uint16_t port);
    // The memory of this process that is in RAM (VmRSS), in KiB; -1 when /proc does not say.
    static long long ResidentKibibytes();
};

} // namespace Quintrel::VideoDownload::Testing
