// SPDX-License-Identifier: MIT

#include "Core/FileWriter.h"

#include "tests/support/QStringPrinter.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace Quintrel::VideoDownload::Core {
namespace {

constexpr int SignalTimeoutMilliseconds = 10'000;

// A pipe whose other end the test reads: a writer into it waits until the test reads, as a slow
// disk makes it wait.
class Pipe {
public:
    Pipe() { EXPECT_EQ(::pipe2(ends, O_CLOEXEC), 0); }
    ~Pipe()
    {
        for (const int end : ends)
            if (end >= 0)
                ::close(end);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    // The write end, for a writer that closes it.
    int TakeWriteEnd()
    {
        const int end = ends[1];
        ends[1] = -1;
        return end;
    }
    // Reads until the write end is closed.
    QByteArray ReadToEnd() const
    {
        QByteArray all;
        char buffer[65536];
        ssize_t got = 0;
        while ((got = ::read(ends[0], buffer, sizeof buffer)) > 0)
            all.append(buffer, got);
        return all;
    }

private:
    int ends[2] = {-1, -1};
};

QByteArray Chunk(int size, char fill)
{
    return QByteArray(size, fill);
}

// While the disk is slow the bytes wait in the writer, and the owner hears when it has caught up;
// everything arrives in order, and the close comes after the last byte.
TEST(FileWriter, HoldsTheBacklogUntilTheFileTakesItThenSaysDrainedAndCloses)
{
    Pipe pipe;
    FileWriter writer(pipe.TakeWriteEnd());
    QSignalSpy drained(&writer, &FileWriter::Drained);
    QSignalSpy closed(&writer, &FileWriter::Closed);
    QSignalSpy failed(&writer, &FileWriter::Failed);
    QByteArray expected;
    for (int index = 0; index < 10; ++index) {
        const QByteArray chunk = Chunk(1024 * 1024, static_cast<char>('a' + index));
        expected += chunk;
        writer.Write(chunk);
    }
    // A pipe holds 64 KiB: the rest waits in the writer.
    EXPECT_GT(writer.Backlog(), FileWriter::BacklogLimit);
    writer.Close();

    QByteArray read;
    std::thread reader([&] { read = pipe.ReadToEnd(); });
    const bool done = QTest::qWaitFor([&] { return !closed.isEmpty(); }, SignalTimeoutMilliseconds);
    reader.join();
    ASSERT_TRUE(done);
    EXPECT_EQ(read, expected);
    EXPECT_EQ(drained.size(), 1);
    EXPECT_TRUE(failed.isEmpty());
    EXPECT_EQ(writer.Backlog(), 0);
}

// A full disk is told once, with the system's reason; what comes after is dropped, and the close
// still follows.
TEST(FileWriter, TellsTheFirstFailureOnceAndStillCloses)
{
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    FileWriter writer(full);
    QSignalSpy closed(&writer, &FileWriter::Closed);
    QSignalSpy failed(&writer, &FileWriter::Failed);
    writer.Write(Chunk(4096, 'x'));
    writer.Write(Chunk(4096, 'y'));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !failed.isEmpty(); }, SignalTimeoutMilliseconds));
    writer.Write(Chunk(4096, 'z'));
    writer.Close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closed.isEmpty(); }, SignalTimeoutMilliseconds));
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed.front().front().toString(), QStringLiteral("No space left on device"));
}

// A writer whose owner goes (the download was given up) drops its backlog but still closes the
// file, without waiting and without a signal.
TEST(FileWriter, GoneBeforeItsCloseStillClosesTheFile)
{
    Pipe pipe;
    auto writer = std::make_unique<FileWriter>(pipe.TakeWriteEnd());
    for (int index = 0; index < 4; ++index)
        writer->Write(Chunk(1024 * 1024, 'q'));
    writer.reset();
    // Ends only once the writer has closed its end.
    const QByteArray read = pipe.ReadToEnd();
    EXPECT_LT(read.size(), 4 * 1024 * 1024);
}

// Outlives the application object of the child below, as a download still running at the end would.
std::unique_ptr<FileWriter> writerAtExit;

TEST(FileWriterExit, DISABLED_ChildLeavesAWriterWaitingForBytes)
{
    const int descriptor = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(descriptor, 0);
    writerAtExit = std::make_unique<FileWriter>(descriptor);
    writerAtExit->Write(Chunk(16, 'x'));
}

// The application object waits for its worker threads; a writer still waiting for bytes must end
// on the application's end rather than keep the process from exiting.
TEST(FileWriterExit, TheProcessEndsWhileAWriterStillWaitsForBytes)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=FileWriterExit.DISABLED_ChildLeavesAWriterWaitingForBytes"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    const bool ended = child.waitForFinished(60'000);
    if (!ended)
        child.kill();
    const QString output = QString::fromLocal8Bit(child.readAll());
    ASSERT_TRUE(ended) << "the child did not end: " << output.toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

} // namespace
} // namespace Quintrel::VideoDownload::Core
