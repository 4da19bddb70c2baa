// SPDX-License-Identifier: MIT

#include "Host/AppFramework/SingleInstance.h"

#include "tests/support/QStringPrinter.h"

#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <thread>

namespace {

using Quintrel::AppFramework::SingleInstance;

constexpr int SecondStartTimeoutMilliseconds = 20'000;
const QString name = QStringLiteral("videodownload-test");
const QString scope = QStringLiteral("/home/user/.config");

// A runtime folder of the test's own, so that no instance of the user's is asked.
class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(runtime.isValid());
        saved = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", saved); }

    // Runs work on a thread of its own while this thread's event loop serves the instance, as a
    // second start in a process of its own would; the result once work is done.
    template <typename Result>
    static std::optional<Result> WhileServing(const std::function<Result()>& work)
    {
        std::optional<Result> result;
        bool done = false;
        std::thread worker([&] {
            result = work();
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&done] { return done; }, SecondStartTimeoutMilliseconds));
        worker.join();
        return result;
    }

    static std::optional<bool> SecondStart(const QStringList& request)
    {
        return WhileServing<bool>([&request] { return SingleInstance(name, scope).HandOver(request); });
    }

    QTemporaryDir runtime;
    QByteArray saved;
};

TEST_F(SingleInstanceTest, TheFirstStartRunsALaterOneHandsItsRequestOver)
{
    SingleInstance first(name, scope);
    QSignalSpy started(&first, &SingleInstance::SecondStart);
    ASSERT_FALSE(first.HandOver({}));
    EXPECT_TRUE(first.SocketPath().startsWith(runtime.path()));

    const QStringList requests[] = {{}, {QStringLiteral("https://youtu.be/ID"), QStringLiteral("ümlaut \"quoted\"")}};
    for (const QStringList& request : requests) {
        SCOPED_TRACE(request.join(u' ').toStdString());
        started.clear();
        EXPECT_EQ(SecondStart(request), true);
        ASSERT_TRUE(QTest::qWaitFor([&started] { return !started.isEmpty(); }));
        EXPECT_EQ(started.takeFirst().at(0).toStringList(), request);
    }
}

// An instance whose window hangs takes the request but never answers: the later start says so
// rather than end without a word.
TEST_F(SingleInstanceTest, AnInstanceThatDoesNotAnswerIsToldOf)
{
    SingleInstance first(name, scope);
    ASSERT_FALSE(first.HandOver({}));
    ASSERT_TRUE(QTest::qWaitFor([&first] { return QFile::exists(first.SocketPath()); }));
    std::string told;
    // Once the instance listens, this thread serves nothing, as a frozen window would not.
    std::thread second([&told] {
        try {
            SingleInstance(name, scope).HandOver({QStringLiteral("https://youtu.be/ID")});
            told = "handed over";
        } catch (const std::runtime_error& error) {
            told = error.what();
        }
    });
    second.join();
    EXPECT_NE(told.find("is already running, but it does not answer"), std::string::npos) << told;
}

TEST_F(SingleInstanceTest, AnInstanceThatEndedLeavesTheNextStartToRun)
{
    {
        SingleInstance first(name, scope);
        ASSERT_FALSE(first.HandOver({}));
    }
    SingleInstance next(name, scope);
    EXPECT_FALSE(next.HandOver({}));
    EXPECT_EQ(SecondStart({}), true) << "the next start does not listen";
}

// A killed instance leaves its lock file, naming it, and its socket file; the lock itself went
// with the process (the start of the real program, killed, is tried in the program's tests).
TEST_F(SingleInstanceTest, WhatAKilledInstanceLeftIsTakenOver)
{
    SingleInstance probe(name, scope);
    for (const QString& left : {probe.LockPath(), probe.SocketPath()}) {
        QFile file(left);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("4242\n");
    }

    SingleInstance next(name, scope);
    EXPECT_FALSE(next.HandOver({}));
    EXPECT_EQ(SecondStart({}), true);
}

// Whatever else connects to the socket, the instance keeps serving later starts.
TEST_F(SingleInstanceTest, AMalformedRequestIsDroppedAndTheInstanceGoesOn)
{
    SingleInstance first(name, scope);
    QSignalSpy started(&first, &SingleInstance::SecondStart);
    ASSERT_FALSE(first.HandOver({}));
    // The instance listens once the event loop runs; these peers do not wait for it as a start does.
    ASSERT_TRUE(QTest::qWaitFor([&first] { return QFile::exists(first.SocketPath()); }));
    const QString path = first.SocketPath();
    const QByteArray huge = [] {
        QByteArray length(4, '\0');
        qToBigEndian<quint32>(0xFFFFFFFFu, length.data());
        return length;
    }();
    for (const QByteArray& sent : {huge, QByteArray("\0\0\0\3{]x", 7)}) {
        const auto cutOff = WhileServing<bool>([&path, &sent] {
            QLocalSocket socket;
            socket.connectToServer(path);
            if (!socket.waitForConnected(SecondStartTimeoutMilliseconds))
                return false;
            socket.write(sent);
            socket.waitForBytesWritten(SecondStartTimeoutMilliseconds);
            socket.waitForReadyRead(1'000);
            return true;
        });
        EXPECT_EQ(cutOff, true);
    }

    EXPECT_EQ(SecondStart({QStringLiteral("after")}), true);
    ASSERT_TRUE(QTest::qWaitFor([&started] { return !started.isEmpty(); }));
    EXPECT_EQ(started.last().at(0).toStringList(), QStringList{QStringLiteral("after")});
}

// A start with settings of its own (a trial run beside the user's instance) runs apart.
TEST_F(SingleInstanceTest, AnotherScopeRunsApart)
{
    SingleInstance first(name, scope);
    ASSERT_FALSE(first.HandOver({}));
    SingleInstance apart(name, QStringLiteral("/tmp/trial/config"));
    EXPECT_FALSE(apart.HandOver({}));
    EXPECT_NE(apart.SocketPath(), first.SocketPath());
}

} // namespace
