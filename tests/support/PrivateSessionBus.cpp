// SPDX-License-Identifier: MIT

#include "tests/support/PrivateSessionBus.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

#include <csignal>
#include <sys/prctl.h>

namespace {

// The policy of the standard session bus, but no service folders: a name that nobody owns must
// fail at once, never start a program.
const char configurationTemplate[] = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

// Bounds each single wait for the daemon: for its start, for more output, and for its exit after
// SIGTERM.
const int startTimeoutMilliseconds = 10000;

// The program's bus and its folder, gone before the application is.
class ProgramBus : public ::testing::EmptyTestEventListener {
public:
    // Called inside RUN_ALL_TESTS. The listener itself is deleted only when GoogleTest's static
    // data goes, which is too late for a QProcess.
    void OnTestProgramEnd(const ::testing::UnitTest&) override { bus.reset(); }

    QTemporaryDir folder;
    // Declared after the folder because its initializer needs the folder's path, and because the
    // daemon must stop before the folder is removed.
    std::optional<PrivateSessionBus> bus{std::in_place, folder.path()};
};

} // namespace

PrivateSessionBus& PrivateSessionBus::OfThisProgram()
{
    static ProgramBus* const program = [] {
        auto* created = new ProgramBus;
        // The listeners own it.
        ::testing::UnitTest::GetInstance()->listeners().Append(created);
        // A bus that failed to start exports nothing; its Failure() holds the reason.
        if (!created->bus->Address().isEmpty())
            qputenv("DBUS_SESSION_BUS_ADDRESS", created->bus->Address().toUtf8());
        return created;
    }();
    // Valid until the end of the test program empties the optional; a later call would dereference
    // nothing.
    return *program->bus;
}

PrivateSessionBus::PrivateSessionBus(const QString& folder)
{
    const QString configurationPath = QDir(folder).filePath(QStringLiteral("bus.conf"));
    if (!WriteConfiguration(configurationPath, folder))
        return;
    // Runs in the child between fork and exec. The kernel sends SIGTERM to the daemon when the
    // thread that started it ends, even if no destructor runs.
    daemon.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // --nofork keeps the daemon as the direct child that terminate() and the death signal reach.
    daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + configurationPath,
                                                 QStringLiteral("--print-address"), QStringLiteral("--nofork")});
    if (!daemon.waitForStarted(startTimeoutMilliseconds)) {
        failure = QStringLiteral("dbus-daemon could not be started (Debian package dbus): ") + daemon.errorString();
        return;
    }
    ReadAddress();
}

PrivateSessionBus::~PrivateSessionBus()
{
    if (daemon.state() == QProcess::NotRunning)
        return;
    daemon.terminate();
    if (!daemon.waitForFinished(startTimeoutMilliseconds))
        daemon.kill();
    daemon.waitForFinished();
}

bool PrivateSessionBus::WriteConfiguration(const QString& configurationPath, const QString& folder)
{
    QFile configuration(configurationPath);
    if (!configuration.open(QIODevice::WriteOnly)) {
        failure = QStringLiteral("Cannot write ") + configurationPath;
        return false;
    }
    configuration.write(QString::fromUtf8(configurationTemplate).arg(folder).toUtf8());
    return true;
}

void PrivateSessionBus::ReadAddress()
{
    // Output may arrive in pieces, so this waits for a whole line. Each piece renews the time
    // limit, and a daemon that exits ends the wait early.
    while (!daemon.canReadLine()) {
        if (!daemon.waitForReadyRead(startTimeoutMilliseconds)) {
            failure = QStringLiteral("dbus-daemon printed no address: ")
                      + QString::fromLocal8Bit(daemon.readAllStandardError());
            return;
        }
    }
    address = QString::fromUtf8(daemon.readLine()).trimmed();
}
