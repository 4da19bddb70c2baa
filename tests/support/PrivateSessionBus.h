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
