// SPDX-License-Identifier: MIT

#include "Presentation/UnfinishedDownloads.h"

#include "tests/support/FakeYtDlp.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/VideoServiceProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <optional>
#include <vector>

namespace {

using Quintrel::VideoDownload::Core::FakeYtDlp;
using Quintrel::VideoDownload::Presentation::UnfinishedDownloads;
using Quintrel::VideoDownload::Testing::TemporaryFolder;
using Quintrel::VideoDownload::Testing::VideoServiceProcess;

constexpr int ProgramTimeoutMilliseconds = 60'000;

// A stream that takes far longer than any test: the download is always cut off in its middle.
const QByteArray LongStream = "# A stream of 16 MiB at 4 KiB every 100 ms: it is cut off long before its end.\n"
                              "status=ok\n"
                              "title=Cut off\n"
                              "url_encoded_fmt_stream_map=url={{http://streams.youtube.com/videoplayback?stream="
                              "pattern&size=16777216&trickle=100&itag=5}}&sig=AB12&quality=small&type={{video/x-flv}}"
                              "&itag=5\n";

struct CutOffCase {
    const char* name;
    bool audio;
    // The files in the target's folder while the download runs.
    int filesWhileRunning;
};

void PrintTo(const CutOffCase& given, std::ostream* out)
{
    *out << given.name;
}

// The program (the scripted user's, or the real one) in a child process, with a state, runtime and
// settings folder of the test's own, downloading from the local service.
class ProgramCutOff : public ::testing::TestWithParam<CutOffCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(answers.isValid());
        QFile answer(QDir(answers.path()).filePath(QStringLiteral("cut-off.txt")));
        ASSERT_TRUE(answer.open(QIODevice::WriteOnly));
        ASSERT_EQ(answer.write(LongStream), LongStream.size());
        answer.close();
        service = std::make_unique<VideoServiceProcess>(answers.path());
    }

    void TearDown() override
    {
        for (const auto& started : programs) {
            started->kill();
            started->waitForFinished();
        }
    }

    QProcess* Start(const QString& program, const QStringList& arguments)
    {
        auto* started = programs.emplace_back(std::make_unique<QProcess>()).get();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_STATE_HOME"), home.filePath(QStringLiteral("state")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        started->setProcessEnvironment(environment);
        started->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        started->start(program, arguments);
        EXPECT_TRUE(started->waitForStarted());
        return started;
    }

    // The scripted user's program: starts a download in the mode given, or none.
    QProcess* StartScripted(const QString& mode)
    {
        return Start(QStringLiteral(SCRIPTED_START_PATH),
                     {QString::number(service->Address().port()), mode,
                      QStringLiteral("https://www.youtube.com/watch?v=cut-off"), Target()});
    }

    // The same through the fake yt-dlp, which writes parts of the download and then waits.
    QProcess* StartScriptedThroughYtDlp()
    {
        return Start(QStringLiteral(SCRIPTED_START_PATH),
                     {QString::number(service->Address().port()), QStringLiteral("video"),
                      QStringLiteral("https://videos.invalid/fake/partial-then-hang"), Target(), FakeYtDlp::Program()});
    }

    QString Target() const
    {
        return QString::fromStdString(targets.File(GetParam().audio ? "cut off.mp3" : "cut off.flv"));
    }

    // The next line the program writes that begins with `what`, without it.
    static std::optional<QString> Told(QProcess* program, const QString& what)
    {
        const QString lead = what + QStringLiteral(": ");
        std::optional<QString> told;
        // Either way it ends: what was told, or nothing once the time is up.
        [[maybe_unused]] const bool ended = QTest::qWaitFor(
            [&] {
                while (program->canReadLine()) {
                    const QString line = QString::fromUtf8(program->readLine()).chopped(1);
                    if (line.startsWith(lead)) {
                        told = line.mid(lead.size());
                        return true;
                    }
                }
                return program->state() == QProcess::NotRunning;
            },
            ProgramTimeoutMilliseconds);
        return told;
    }

    QStringList TargetFolderFiles(QDir::Filters kinds = QDir::Files) const
    {
        return QDir(QString::fromStdString(targets.Path().string()))
            .entryList(kinds | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QStringList Journals() const
    {
        return QDir(home.filePath(QStringLiteral("state/VideoDownload")))
            .entryList({QStringLiteral("*.journal")}, QDir::Files | QDir::Hidden);
    }

    // A download cut off in its middle by `signalNumber`.
    void CutOff(int signalNumber)
    {
        QProcess* program = StartScripted(QString::fromLatin1(GetParam().audio ? "audio" : "video"));
        const std::optional<QString> download = Told(program, QStringLiteral("transferring"));
        ASSERT_TRUE(download.has_value()) << "the download did not start";
        EXPECT_EQ(QFileInfo(*download).absolutePath(), QFileInfo(Target()).absolutePath());
        EXPECT_EQ(TargetFolderFiles().size(), GetParam().filesWhileRunning)
            << TargetFolderFiles().join(u", ").toStdString();
        ASSERT_EQ(::kill(static_cast<pid_t>(program->processId()), signalNumber), 0);
        ASSERT_TRUE(program->waitForFinished(ProgramTimeoutMilliseconds));
        exitStatus = program->exitStatus();
        exitCode = program->exitCode();
    }

    QTemporaryDir home;
    QTemporaryDir answers;
    TemporaryFolder targets;
    std::unique_ptr<VideoServiceProcess> service;
    std::vector<std::unique_ptr<QProcess>> programs;
    QProcess::ExitStatus exitStatus = QProcess::NormalExit;
    int exitCode = -1;
};

// kill -9 leaves the download's files and its journal; the next start removes the files and says so.
TEST_P(ProgramCutOff, AKilledDownloadsFilesGoAtTheNextStart)
{
    CutOff(SIGKILL);
    EXPECT_EQ(exitStatus, QProcess::CrashExit);
    EXPECT_EQ(TargetFolderFiles().size(), GetParam().filesWhileRunning);
    EXPECT_EQ(Journals().size(), 1u);

    QProcess* next = StartScripted(QStringLiteral("none"));
    const std::optional<QString> notice = Told(next, QStringLiteral("message"));

    EXPECT_EQ(notice, UnfinishedDownloads::RemovedText(1));
    EXPECT_TRUE(TargetFolderFiles().isEmpty()) << TargetFolderFiles().join(u", ").toStdString();
    EXPECT_TRUE(Journals().isEmpty()) << Journals().join(u", ").toStdString();
}

// The real program cleans up at its start too, and ends on SIGTERM as when it is closed.
TEST_P(ProgramCutOff, TheProgramRemovesAKilledDownloadsFilesAtItsStart)
{
    CutOff(SIGKILL);
    ASSERT_FALSE(TargetFolderFiles().isEmpty());

    QProcess* next = Start(QStringLiteral(VIDEODOWNLOAD_PATH), {});

    EXPECT_TRUE(QTest::qWaitFor([&] { return TargetFolderFiles().isEmpty(); }, ProgramTimeoutMilliseconds))
        << TargetFolderFiles().join(u", ").toStdString();
    EXPECT_TRUE(Journals().isEmpty()) << Journals().join(u", ").toStdString();
    ASSERT_EQ(::kill(static_cast<pid_t>(next->processId()), SIGTERM), 0);
    ASSERT_TRUE(next->waitForFinished(ProgramTimeoutMilliseconds));
    EXPECT_EQ(next->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(next->exitCode(), 0);
}

// The same through yt-dlp, in video mode: its folder of parts goes too, and so does the yt-dlp.
class YtDlpCutOff : public ProgramCutOff {};

TEST_P(YtDlpCutOff, AKilledDownloadsFilesGoAtTheNextStart)
{
    const FakeYtDlp fake;
    QProcess* program = StartScriptedThroughYtDlp();
    ASSERT_TRUE(Told(program, QStringLiteral("transferring")).has_value()) << "the download did not start";
    const QStringList running = TargetFolderFiles(QDir::Files | QDir::Dirs);
    ASSERT_EQ(::kill(static_cast<pid_t>(program->processId()), SIGKILL), 0);
    ASSERT_TRUE(program->waitForFinished(ProgramTimeoutMilliseconds));
    // The download, and yt-dlp's folder with the parts it wrote.
    EXPECT_EQ(TargetFolderFiles(QDir::Files).size(), 1) << running.join(u", ").toStdString();
    EXPECT_EQ(TargetFolderFiles(QDir::Dirs).size(), 1) << running.join(u", ").toStdString();
    // yt-dlp ends with the program; what it started itself may outlive it, as ffmpeg may.
    const std::vector<qint64> started = fake.Pids();
    ASSERT_FALSE(started.empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(QStringLiteral("/proc/%1").arg(started.front())); },
                                ProgramTimeoutMilliseconds));
    for (const qint64 pid : started)
        ::kill(static_cast<pid_t>(pid), SIGKILL);

    QProcess* next = StartScripted(QStringLiteral("none"));
    EXPECT_EQ(Told(next, QStringLiteral("message")), UnfinishedDownloads::RemovedText(1));
    EXPECT_TRUE(TargetFolderFiles(QDir::Files | QDir::Dirs).isEmpty())
        << TargetFolderFiles(QDir::Files | QDir::Dirs).join(u", ").toStdString();
    EXPECT_TRUE(Journals().isEmpty()) << Journals().join(u", ").toStdString();
}

struct SignalCase {
    const char* name;
    int number;
};

// SIGTERM (a logout), SIGINT (Ctrl+C) and SIGHUP (a closed terminal) end the program as closing
// it does: the download is cancelled, and nothing of it is left, not even in the journal.
TEST_P(ProgramCutOff, ASignalEndsTheProgramAndLeavesNothing)
{
    for (const SignalCase& given :
         {SignalCase{"SIGTERM", SIGTERM}, SignalCase{"SIGINT", SIGINT}, SignalCase{"SIGHUP", SIGHUP}}) {
        SCOPED_TRACE(given.name);
        CutOff(given.number);
        EXPECT_EQ(exitStatus, QProcess::NormalExit);
        EXPECT_EQ(exitCode, 0);
        EXPECT_TRUE(TargetFolderFiles().isEmpty()) << TargetFolderFiles().join(u", ").toStdString();
        EXPECT_TRUE(Journals().isEmpty()) << Journals().join(u", ").toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, YtDlpCutOff, ::testing::Values(CutOffCase{"Video", false, 1}),
                         [](const ::testing::TestParamInfo<CutOffCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(Modes, ProgramCutOff,
                         ::testing::Values(CutOffCase{"Video", false, 1}, CutOffCase{"Audio", true, 2}),
                         [](const ::testing::TestParamInfo<CutOffCase>& paramInfo) {
                             return std::string(paramInfo.param.name);
                         });

} // namespace
