// SPDX-License-Identifier: MIT

#include "Audio/NotAnFlvFileError.h"
#include "Core/AsyncCompletedEventArgs.h"
#include "Core/Downloads/DownloadRun.h"
#include "Core/Downloads/DownloadTexts.h"
#include "Core/Downloads/FileClaim.h"
#include "Core/TransferClient.h"
#include "Core/TransferException.h"

#include "tests/support/FlvStreamBuilder.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TemporaryFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace Quintrel::VideoDownload::Core {
namespace {

using Testing::FlvStreamBuilder;
using Testing::TemporaryFolder;

constexpr int EndTimeoutMilliseconds = 10'000;

// Stands in for a transfer: writes what the test gives into the download and completes from the
// event loop, as every client does.
class FakeTransferClient : public TransferClient {
public:
    FakeTransferClient(QString file, QByteArray body, std::optional<QString> failure)
        : fileName(std::move(file))
        , bytes(std::move(body))
        , error(std::move(failure))
    {
    }

    void Finish()
    {
        QFile file(fileName);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        emit DownloadProgressChanged(DownloadProgressChangedEventArgs(bytes.size(), bytes.size()));
        Complete(false);
    }
    void CancelAsync() override
    {
        ++cancels;
        Complete(true);
    }
    bool IsBusy() const override { return !completed; }

    int cancels = 0;

private:
    void Complete(bool cancelled)
    {
        completed = true;
        std::optional<TransferException> failure;
        if (error)
            failure = TransferException(*error);
        QMetaObject::invokeMethod(
            this,
            [this, cancelled, failure] { emit DownloadFileCompleted(AsyncCompletedEventArgs(cancelled, failure)); },
            Qt::QueuedConnection);
    }

    QString fileName;
    QByteArray bytes;
    std::optional<QString> error;
    bool completed = false;
};

QByteArray AacFlv(int frames)
{
    FlvStreamBuilder flv;
    flv.AudioTag(FlvStreamBuilder::Aac, {0x00, 0x12, 0x10});
    for (int frame = 0; frame < frames; ++frame) {
        // A raw AAC frame after the packet type that says so.
        std::vector<std::uint8_t> chunk(100, static_cast<std::uint8_t>(frame));
        chunk.front() = 0x01;
        flv.AudioTag(FlvStreamBuilder::Aac, chunk);
    }
    const std::vector<std::uint8_t> bytes = flv.Bytes();
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())};
}

// Points the temporary folder at a folder of the test's while it lives.
class TemporaryFolderSetting {
public:
    explicit TemporaryFolderSetting(const TemporaryFolder& folder)
        : wasSet(qEnvironmentVariableIsSet("TMPDIR"))
        , saved(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(QString::fromStdString(folder.File(""))));
    }
    ~TemporaryFolderSetting()
    {
        if (wasSet)
            qputenv("TMPDIR", saved);
        else
            qunsetenv("TMPDIR");
    }
    TemporaryFolderSetting(const TemporaryFolderSetting&) = delete;
    TemporaryFolderSetting& operator=(const TemporaryFolderSetting&) = delete;

private:
    bool wasSet;
    QByteArray saved;
};

enum class Act { Finish, CancelDuringTransfer, CancelWhenAudioIsTakenOut };

struct RunRow {
    const char* name;
    AfterTransfer then;
    QByteArray body;
    std::optional<QString> transferError;
    Act act;
    DownloadResult::Outcome outcome;
    // A part of the failure's message.
    const char* mentions;
    // The target holds the body (video) or some audio (audio mode) afterwards.
    bool targetKept;
};

void PrintTo(const RunRow& row, std::ostream* out)
{
    *out << row.name;
}

class DownloadRunSteps : public ::testing::TestWithParam<RunRow> {
protected:
    static QStringList Names(const TemporaryFolder& folder)
    {
        QStringList names;
        for (const std::string& name : folder.FileNames())
            names << QString::fromStdString(name);
        return names;
    }

    TemporaryFolder targets;
    TemporaryFolder temporary;
    TemporaryFolderSetting temporarySetting{temporary};
};

// Below any window: the run ends once with its result, keeps exactly the result, and cancelling
// works both while the transfer runs and while the audio is taken out.
TEST_P(DownloadRunSteps, EndsOnceKeepingOnlyTheResult)
{
    const RunRow& row = GetParam();
    const QString chosen = QString::fromStdString(targets.File("clip"));
    auto claim = std::make_unique<FileClaim>(chosen, row.then);
    auto client = std::make_unique<FakeTransferClient>(claim->Download(), row.body, row.transferError);
    FakeTransferClient* fake = client.get();
    DownloadRun run(std::move(client), std::move(claim), row.then);
    std::vector<DownloadResult> results;
    std::vector<DownloadRun::Step> steps;
    QObject::connect(&run, &DownloadRun::Ended, [&](const DownloadResult& result) { results.push_back(result); });
    QObject::connect(&run, &DownloadRun::StepChanged, [&](DownloadRun::Step step) {
        steps.push_back(step);
        if (row.act == Act::CancelWhenAudioIsTakenOut)
            run.Cancel();
    });

    if (row.act == Act::CancelDuringTransfer) {
        run.Cancel();
        EXPECT_EQ(fake->cancels, 1);
    } else {
        fake->Finish();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !results.empty(); }, EndTimeoutMilliseconds));
    QTest::qWait(20);
    ASSERT_EQ(results.size(), 1u) << "ended more than once";
    EXPECT_EQ(run.CurrentStep(), DownloadRun::Step::Ended);
    const DownloadResult& result = results.front();
    EXPECT_EQ(result.outcome, row.outcome) << result.Message.toStdString();
    EXPECT_TRUE(result.Message.contains(QLatin1String(row.mentions))) << result.Message.toStdString();
    EXPECT_EQ(steps.size(), row.then == AfterTransfer::ExtractFlvAudio && row.act != Act::CancelDuringTransfer
                                    && !row.transferError && row.body.size() >= 4
                                ? 1u
                                : 0u);
    // Whatever is not the result is gone by the time the end is told.
    EXPECT_TRUE(Names(temporary).isEmpty()) << Names(temporary).join(u", ").toStdString();
    EXPECT_EQ(Names(targets), row.targetKept ? QStringList{QStringLiteral("clip")} : QStringList{});
    if (row.targetKept && row.then == AfterTransfer::Nothing) {
        QFile target(chosen);
        ASSERT_TRUE(target.open(QIODevice::ReadOnly));
        EXPECT_EQ(target.readAll(), row.body);
    }
    run.Cancel();
    QTest::qWait(20);
    EXPECT_EQ(results.size(), 1u) << "a cancel after the end ended it again";
}

using Outcome = DownloadResult::Outcome;

INSTANTIATE_TEST_SUITE_P(
    Cases, DownloadRunSteps,
    ::testing::Values(RunRow{"VideoCompletes", AfterTransfer::Nothing, "four or more bytes", std::nullopt, Act::Finish,
                             Outcome::Completed, "", true},
                      RunRow{"VideoFails", AfterTransfer::Nothing, "partial",
                             QStringLiteral("The server answered with 500."), Act::Finish, Outcome::Failed,
                             "The server answered with 500.", false},
                      RunRow{"VideoTooSmall", AfterTransfer::Nothing, "FLV", std::nullopt, Act::Finish, Outcome::Failed,
                             "fewer than 4 bytes", false},
                      RunRow{"VideoCancelled", AfterTransfer::Nothing, "", std::nullopt, Act::CancelDuringTransfer,
                             Outcome::Cancelled, "", false},
                      RunRow{"AudioCompletes", AfterTransfer::ExtractFlvAudio, AacFlv(20), std::nullopt, Act::Finish,
                             Outcome::Completed, "", true},
                      RunRow{"AudioOfNoFlv", AfterTransfer::ExtractFlvAudio, "RIFF....WAVE", std::nullopt, Act::Finish,
                             Outcome::Failed, "is not an FLV video file", false},
                      RunRow{"AudioCancelledInTransfer", AfterTransfer::ExtractFlvAudio, "", std::nullopt,
                             Act::CancelDuringTransfer, Outcome::Cancelled, "", false},
                      RunRow{"AudioCancelledWhileTakenOut", AfterTransfer::ExtractFlvAudio, AacFlv(2000), std::nullopt,
                             Act::CancelWhenAudioIsTakenOut, Outcome::Cancelled, "", false}),
    [](const ::testing::TestParamInfo<RunRow>& paramInfo) { return std::string(paramInfo.param.name); });

// What the transfer waits for reaches whoever follows the run, before the run ends.
TEST(DownloadRunStatus, GoesOnToWhoeverFollowsTheRun)
{
    TemporaryFolder folder;
    auto claim = std::make_unique<FileClaim>(QString::fromStdString(folder.File("clip")), AfterTransfer::Nothing);
    auto client = std::make_unique<FakeTransferClient>(claim->Download(), "four or more bytes", std::nullopt);
    FakeTransferClient* fake = client.get();
    DownloadRun run(std::move(client), std::move(claim), AfterTransfer::Nothing);
    QStringList told;
    bool ended = false;
    QObject::connect(&run, &DownloadRun::StatusReported, [&](const QString& text) { told << text; });
    QObject::connect(&run, &DownloadRun::Ended, [&](const DownloadResult&) { ended = true; });

    emit fake->StatusReported(QStringLiteral("waiting"));
    fake->Finish();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }, EndTimeoutMilliseconds));
    EXPECT_EQ(told, QStringList{QStringLiteral("waiting")});
}

// The claim names a failure's files as the user knows them: the temporary download by the file it
// is for, never by its own name.
TEST(FileClaimMessages, NameTheDownloadByTheChosenFile)
{
    TemporaryFolder folder;
    const TemporaryFolderSetting temporarySetting(folder);
    {
        const QString chosen = QString::fromStdString(folder.File("song.mp3"));
        const FileClaim claim(chosen, AfterTransfer::ExtractFlvAudio);
        const QString message = claim.UserMessage(std::runtime_error("plain"));
        EXPECT_EQ(message, QStringLiteral("plain"));
        EXPECT_NE(claim.Download(), chosen);
        EXPECT_TRUE(QFile::exists(chosen)) << "no placeholder keeps the chosen name";
    }
    EXPECT_TRUE(folder.FileNames().empty()) << "an uncommitted claim left files";
}

} // namespace
} // namespace Quintrel::VideoDownload::Core
