// SPDX-License-Identifier: MIT

#include "TerminationSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace Quintrel::Framework {

namespace {

constexpr int Handled[] = {SIGTERM, SIGINT, SIGHUP};

// Read by the handler, which may use nothing but async-signal-safe calls and such a variable.
volatile std::sig_atomic_t writeEnd = -1;

} // namespace

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent)
{
    // Without the pair the signals keep their default handling: the program ends at once.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sockets) != 0)
        return;
    writeEnd = sockets[1];
    notifier = new QSocketNotifier(sockets[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &TerminationSignals::Read);
    struct sigaction action {};
    action.sa_handler = &TerminationSignals::Handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(Handled); ++i)
        ::sigaction(Handled[i], &action, &previous[i]);
}

TerminationSignals::~TerminationSignals()
{
    if (!notifier)
        return;
    for (std::size_t i = 0; i < std::size(Handled); ++i)
        ::sigaction(Handled[i], &previous[i], nullptr);
    writeEnd = -1;
    ::close(sockets[0]);
    ::close(sockets[1]);
}

void TerminationSignals::Handle(int signalNumber)
{
    const int savedError = errno;
    const auto number = static_cast<unsigned char>(signalNumber);
    // A full pair already holds a signal that has not been read: one more adds nothing.
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &number, 1);
    errno = savedError;
}

void TerminationSignals::Read()
{
    unsigned char numbers[16];
    ssize_t count = 0;
    while ((count = ::read(sockets[0], numbers, sizeof numbers)) > 0) {
        for (ssize_t i = 0; i < count; ++i)
            emit Received(numbers[i]);
    }
}

} // namespace Quintrel::Framework
