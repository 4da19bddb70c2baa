// SPDX-License-Identifier: MIT

#include "tests/support/ChildProcess.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace Quintrel::VideoDownload::Testing {

namespace {

// Starts a program with fork and execvp, gathers its output through two pipes and waits for it to
// end. In Run the child copies the write ends onto its standard output and standard error, while
// the parent closes its own write ends, drains both pipes and only then asks for the exit status.
// FindOnPath stands apart from this and searches PATH itself. A child that cannot be set up or
// executed ends with this code, which looks the same as a program that exits with 127 itself.
constexpr int ExecFailedCode = 127;

class Pipe {
public:
    Pipe()
    {
        // Close-on-exec, so that no other child inherits these ends; dup2 clears it on the copies.
        if (pipe2(ends.data(), O_CLOEXEC) != 0)
            throw std::runtime_error("Cannot create a pipe for a child process.");
    }
    ~Pipe()
    {
        CloseRead();
        CloseWrite();
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    int ReadEnd() const { return ends[0]; }
    int WriteEnd() const { return ends[1]; }
    void CloseRead() { Close(ends[0]); }
    void CloseWrite() { Close(ends[1]); }

private:
    static void Close(int& fd)
    {
        if (fd >= 0)
            close(fd);
        // Run closes the write ends early and the destructor closes them again; the -1 keeps that
        // second call from closing an unrelated file that has since been given the same number.
        fd = -1;
    }
    std::array<int, 2> ends{-1, -1};
};

// Reads both pipes to their end together, so that a child filling one of them cannot stall.
void DrainOutputs(Pipe& out, Pipe& err, ProcessResult& result)
{
    std::array<pollfd, 2> fds{pollfd{out.ReadEnd(), POLLIN, 0}, pollfd{err.ReadEnd(), POLLIN, 0}};
    std::array<std::string*, 2> targets{&result.standardOutput, &result.standardError};
    int open = 2;
    std::array<char, 65536> buffer{};
    while (open > 0) {
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            throw std::runtime_error("Cannot read a child process's output.");
        }
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            // A pipe whose writers are gone may report only POLLHUP, so any event leads here; read
            // then answers 0, which marks the end.
            const ssize_t count = read(fds[i].fd, buffer.data(), buffer.size());
            if (count > 0) {
                targets[i]->append(buffer.data(), static_cast<std::size_t>(count));
            } else if (count == 0 || errno != EINTR) {
                // poll skips entries with a negative descriptor. The Pipe still holds the real one
                // and closes it.
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

int WaitForExit(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            throw std::runtime_error("Cannot wait for a child process.");
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    // A child ended by SIGKILL (9) gives -9, which no normal exit can give, as those run from 0 to
    // 255.
    return WIFSIGNALED(status) ? -WTERMSIG(status) : -1;
}

} // namespace

ProcessResult ChildProcess::Run(const std::vector<std::string>& argv, const std::optional<std::string>& workingFolder)
{
    std::vector<char*> arguments;
    for (const std::string& argument : argv)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    // execvp finds the end of the list by this null. The pointers lead into the strings of argv,
    // which must stay unchanged until the child has used them.
    arguments.push_back(nullptr);
    const char* folder = workingFolder ? workingFolder->c_str() : nullptr;

    Pipe out;
    Pipe err;
    const pid_t pid = fork();
    if (pid < 0)
        throw std::runtime_error("Cannot start " + argv.front() + ".");
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec.
        if (dup2(out.WriteEnd(), STDOUT_FILENO) < 0 || dup2(err.WriteEnd(), STDERR_FILENO) < 0)
            _exit(ExecFailedCode);
        close(out.ReadEnd());
        close(err.ReadEnd());
        if (folder && chdir(folder) != 0)
            _exit(ExecFailedCode);
        execvp(arguments[0], arguments.data());
        _exit(ExecFailedCode);
    }
    // While the parent holds a write end, its pipe never reports an end, and DrainOutputs would
    // wait forever.
    out.CloseWrite();
    err.CloseWrite();
    ProcessResult result;
    DrainOutputs(out, err, result);
    result.exitCode = WaitForExit(pid);
    return result;
}

std::optional<std::string> ChildProcess::FindOnPath(const std::string& name)
{
    const char* path = std::getenv("PATH");
    if (!path)
        return std::nullopt;
    std::string folders = path;
    std::size_t start = 0;
    while (start <= folders.size()) {
        std::size_t end = folders.find(':', start);
        // For "/bin:/usr/bin" the last folder runs from 5 to 13; start then becomes 14, past the
        // size, and the loop ends.
        if (end == std::string::npos)
            end = folders.size();
        const std::filesystem::path candidate = std::filesystem::path(folders.substr(start, end - start)) / name;
        // Folders usually carry the execute permission too, so access alone would accept one of
        // that name.
        if (access(candidate.c_str(), X_OK) == 0 && !std::filesystem::is_directory(candidate))
            return candidate.string();
        start = end + 1;
    }
    return std::nullopt;
}

} // namespace Quintrel::VideoDownload::Testing
