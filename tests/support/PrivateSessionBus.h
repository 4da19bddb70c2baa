// SPDX-License-Identifier: MIT

#pragma once

#include <QProcess>
#include <QString>

// A dbus-daemon of the test's own, listening in a folder of the test and offering no services of
// the machine; it is stopped with this object, or with the test program if that dies first.
class PrivateSessionBus {
public:
    explicit PrivateSessionBus(const QString& folder);
    ~PrivateSessionBus();

    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    // The session bus of the whole test program, started at first use with DBUS_SESSION_BUS_ADDRESS
    // pointing at it, and stopped when the tests end: Qt connects to the session bus once in a
    // process and keeps that connection, so every test that goes through it must find the same bus.
    static PrivateSessionBus& OfThisProgram();

    // Empty when the daemon did not start; Failure() then says why.
    const QString& Address() const { return address; }
    const QString& Failure() const { return failure; }

private:
    bool WriteConfiguration(const QString& configurationPath, const QString& folder);
    void ReadAddress();

    QProcess daemon;
    QString address;
    QString failure;
};
