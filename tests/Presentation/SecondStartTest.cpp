// SPDX-License-Identifier: MIT

#include "tests/support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Runs the real program as child processes to see what a second start does beside a running first
// one, and what a start does after the first was killed. Start launches a process into the
// fixture's own runtime folder, and Instance reads there which process id the lock file names. The
// tests poll Instance until it names the expected process, because a process that has started need
// not be listening yet. This limit bounds those polls and the wait for the second process to end.
constexpr int StartTimeoutMilliseconds = 30'000;

// The program started as the desktop would, with a runtime and settings folder of the test's own
// and no desktop session.
class SecondStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(runtime.isValid());
        ASSERT_TRUE(home.isValid());
    }

    void TearDown() override
    {
        // A test that failed halfway can leave programs running, so they are ended here, before
        // the temporary folders go with the fixture.
        for (const auto& started : programs) {
            started->kill();
            started->waitForFinished();
        }
    }

    QProcess* Start()
    {
        // The fixture owns the process. The returned pointer stays good when the vector grows,
        // since only the unique_ptr moves.
        auto* program = programs.emplace_back(std::make_unique<QProcess>()).get();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("HOME"), home.path());
        // The environment starts as a copy of the test's own, so a session bus address in it would
        // reach the program unless removed.
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        program->setProcessEnvironment(environment);
        program->setProgram(QStringLiteral(VIDEODOWNLOAD_PATH));
        program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program->start();
        EXPECT_TRUE(program->waitForStarted());
        return program;
    }

    // The process that holds the instance's lock, once one does and listens.
    qint64 Instance() const
    {
        const QDir folder(runtime.path());
        // QDir lists a socket as a system file, so without QDir::System it would not be found.
        if (folder.entryList({QStringLiteral("videodownload-*.socket")}, QDir::System | QDir::Files).isEmpty())
            return 0;
        const QStringList locks = folder.entryList({QStringLiteral("videodownload-*.lock")}, QDir::Files);
        if (locks.size() != 1)
            return 0;
        QFile lock(folder.filePath(locks.front()));
        // Text that is no number also reads as 0, so a lock not yet written counts as no instance.
        return lock.open(QIODevice::ReadOnly) ? lock.readLine().trimmed().toLongLong() : 0;
    }

    QTemporaryDir runtime;
    QTemporaryDir home;
    std::vector<std::unique_ptr<QProcess>> programs;
};

TEST_F(SecondStart, HandsOverToTheRunningInstanceAndEnds)
{
    QProcess* first = Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Instance() == first->processId(); }, StartTimeoutMilliseconds));

    QProcess* second = Start();
    ASSERT_TRUE(second->waitForFinished(StartTimeoutMilliseconds));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(first->state(), QProcess::Running);
    // The lock must still name the first process: the second ended without taking it over.
    EXPECT_EQ(Instance(), first->processId());
}

// A killed instance leaves its lock and socket behind; the next start runs all the same.
TEST_F(SecondStart, AfterAKilledInstanceTheNextStartRuns)
{
    QProcess* first = Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Instance() == first->processId(); }, StartTimeoutMilliseconds));
    first->kill();
    ASSERT_TRUE(first->waitForFinished());

    QProcess* next = Start();
    // The killed process's lock may still name its old id, so the wait is for the new id and not
    // just for one other than 0.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Instance() == next->processId(); }, StartTimeoutMilliseconds));
    EXPECT_EQ(next->state(), QProcess::Running);
}

} // namespace
