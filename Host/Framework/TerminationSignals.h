// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include <csignal>

class QSocketNotifier;

namespace Quintrel::Framework {

// Turns SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C, a closed terminal) into a Qt signal on the
// thread that made this object, so that the program can end as it does when the user closes it.
// The handler only writes the signal's number into a socket pair, which is safe in a handler; a
// notifier reads it in the event loop. One at a time in a process; its destruction gives the
// signals back the handling they had.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

signals:
    void Received(int signalNumber);

private:
    static void Handle(int signalNumber);
    void Read();

    int sockets[2] = {-1, -1};
    QSocketNotifier* notifier = nullptr;
    struct sigaction previous[3] = {};
};

} // namespace Quintrel::Framework
