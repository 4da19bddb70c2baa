// SPDX-License-Identifier: MIT

#include "tests/support/ProcessResources.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace Quintrel::VideoDownload::Testing {

namespace {

// The inodes of the sockets among this process's open descriptors ("socket:[12345]").
std::set<std::string> SocketInodes()
{
    std::set<std::string> inodes;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        // A descriptor may be gone by the time its link is read; the error code then skips it
        // instead of throwing.
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        // The prefix has 8 characters and the closing bracket is one more, so "socket:[12345]"
        // gives 12345.
        if (!error && target.rfind("socket:[", 0) == 0)
            inodes.insert(target.substr(8, target.size() - 9));
    }
    return inodes;
}

// The rows of /proc/net/tcp or tcp6 whose remote port is the port and whose inode is one of ours.
int CountConnections(const char* table, std::uint16_t port, const std::set<std::string>& inodes)
{
    std::ifstream rows(table);
    std::string row;
    // The first row holds the column titles.
    std::getline(rows, row);
    int count = 0;
    while (std::getline(rows, row)) {
        std::istringstream fields(row);
        // The two queue sizes share one word, as do the timer's two values, which makes the inode
        // the tenth.
        std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
        if (!(fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> inode))
            continue;
        // The port follows the last colon in hexadecimal: 1F90 is 8080. Only the remote end is
        // compared, so a server socket of this process that listens on the port does not count.
        const std::string::size_type colon = remote.rfind(':');
        if (colon != std::string::npos && std::stoul(remote.substr(colon + 1), nullptr, 16) == port
            && inodes.count(inode) != 0)
            ++count;
    }
    return count;
}

} // namespace

long long ProcessResources::ResidentKibibytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stoll(line.substr(6));
    return -1;
}

int ProcessResources::ThreadCount()
{
    std::error_code error;
    int count = 0;
    // Threads may start or end during the walk; increment with an error code ends the count at an
    // error instead of throwing.
    for (auto entry = std::filesystem::directory_iterator("/proc/self/task", error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error))
        ++count;
    return count;
}

std::string ProcessResources::ThreadNames()
{
    std::string names;
    std::error_code error;
    for (auto entry = std::filesystem::directory_iterator("/proc/self/task", error);
         !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        std::string name;
        // A thread that ended since it was listed leaves an empty name in the list.
        std::getline(std::ifstream(entry->path() / "comm"), name);
        names += (names.empty() ? "" : ", ") + name;
    }
    return names;
}

long ProcessResources::CurrentThreadId()
{
    return static_cast<long>(syscall(SYS_gettid));
}

// Linux can give the id of an ended thread to a new one, so true does not prove that it is the
// same thread.
bool ProcessResources::ThreadExists(long threadId)
{
    std::error_code error;
    return std::filesystem::exists("/proc/self/task/" + std::to_string(threadId), error);
}

int ProcessResources::ConnectionsToPort(std::uint16_t port)
{
    // The inodes are collected once, before both tables are read, so a socket opened after that is
    // not counted.
    const std::set<std::string> inodes = SocketInodes();
    return CountConnections("/proc/self/net/tcp", port, inodes) + CountConnections("/proc/self/net/tcp6", port, inodes);
}

} // namespace Quintrel::VideoDownload::Testing
