// SPDX-License-Identifier: MIT

#include "DownloadJobFixture.h"

#include "Presentation/DownloadPanel.h"
#include "Presentation/DownloadProgressWindow.h"
#include "Presentation/DownloadTask.h"
#include "Presentation/VideoDownloader.h"

#include "tests/support/ChildProcess.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <algorithm>

namespace Quintrel::VideoDownload::Testing {

using Presentation::VideoDownloader;

namespace {

// Generous: the first windows and dialogs on a fresh machine are slow, and a guard against a hang
// rather than a measure of speed.
constexpr int CompletionTimeoutMilliseconds = 60'000;
// Bounds the waits for windows, jobs and tasks to be freed; the download itself has the longer
// bound.
constexpr int FreeingTimeoutMilliseconds = 10'000;
const char TemporaryFolderVariable[] = "TMPDIR";

QString FlvAudioProgram()
{
    return QStringLiteral(FLVAUDIO_PATH);
}

} // namespace

void DownloadJobFixture::SetUp()
{
    WindowLeakCheck::SetUp();
    ASSERT_TRUE(temporary.isValid());
    ASSERT_TRUE(references.isValid());
    targets = std::make_unique<TemporaryFolder>();
    service = std::make_unique<VideoServiceProcess>();
    // An unset variable leaves savedTemporaryFolder empty, so TearDown removes the variable again
    // instead of setting it to an empty value.
    if (qEnvironmentVariableIsSet(TemporaryFolderVariable))
        savedTemporaryFolder = qgetenv(TemporaryFolderVariable);
    // Comes after the target folder and the service are made, so nothing they create through
    // TMPDIR on construction lands in the folder that TemporaryFiles() lists.
    SetTemporaryFolder(temporary.path());

    host = std::make_unique<QWidget>();
    host->setObjectName(QStringLiteral("host"));
    host->setWindowTitle(QStringLiteral("Download job test"));
    panel = new Presentation::DownloadPanel(host.get());
    host->show();
    QApplication::setActiveWindow(host.get());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
}

void DownloadJobFixture::TearDown()
{
    // Checked first, while the host and the service a running download would need still exist.
    EXPECT_TRUE(VideoDownloader::ActiveTasks().empty()) << "a download still counts as running";
    // A test may have reset the host already; a second reset does nothing.
    host.reset();
    if (savedTemporaryFolder)
        qputenv(TemporaryFolderVariable, *savedTemporaryFolder);
    else
        qunsetenv(TemporaryFolderVariable);
    service.reset();
    // The base starts first in SetUp and ends last here, so the host lives and dies between the
    // two.
    WindowLeakCheck::TearDown();
}

QString DownloadJobFixture::PageAddress(const QString& videoId)
{
    // The id is appended as it stands, so it must need no URL encoding.
    return QStringLiteral("https://www.youtube.com/watch?v=") + videoId;
}

DownloadRun DownloadJobFixture::Start(const QString& videoId, bool audio,
                                      const std::function<void(VideoDownloader&)>& prepare)
{
    return StartAddress(PageAddress(videoId), audio, prepare);
}

DownloadRun DownloadJobFixture::StartAddress(const QString& address, bool audio,
                                             const std::function<void(VideoDownloader&)>& prepare)
{
    auto job = std::make_shared<VideoDownloader>();
    job->Panel = panel;
    job->AudioMode = audio;
    // Runs after the defaults are set, so it can override them, and before the download starts.
    if (prepare)
        prepare(*job);
    DownloadRun run;
    run.started = job->Download(address);
    // The run refers to the job and its task only weakly, and this function's own share ends on
    // return, so ExpectFreed can tell whether the program let go of them.
    run.job = job;
    // Copied now, because tests read the paths after the job may have been freed.
    run.targetPath = job->TargetPath;
    run.tempPath = job->TempPath;
    const auto& tasks = VideoDownloader::ActiveTasks();
    if (run.started) {
        // A new task is expected at the back of the list; comparing its Downloader guards against
        // taking another job's task.
        if (!tasks.empty() && tasks.back()->Downloader == job) {
            run.task = tasks.back();
            run.window = tasks.back()->ProgressWindow();
        } else {
            ADD_FAILURE() << "the started download is not the last running task";
        }
    }
    return run;
}

bool DownloadJobFixture::IsRunning(const DownloadRun& run)
{
    const auto task = run.task.lock();
    const auto& tasks = VideoDownloader::ActiveTasks();
    // Being alive isn't enough: a task that something still holds after it has left the list
    // counts as finished.
    return task && std::find(tasks.begin(), tasks.end(), task) != tasks.end();
}

void DownloadJobFixture::WaitForCompletion(const DownloadRun& run)
{
    // Handles events while it waits, so completions delivered to this thread can run.
    EXPECT_TRUE(QTest::qWaitFor([&run] { return !IsRunning(run); }, CompletionTimeoutMilliseconds))
        << "the download did not complete";
}

void DownloadJobFixture::ExpectDismissed(const DownloadRun& run)
{
    EXPECT_TRUE(QTest::qWaitFor([&run] { return run.window.isNull(); }, FreeingTimeoutMilliseconds))
        << "the progress window is still open";
    ExpectFreed(run);
}

void DownloadJobFixture::ExpectCompleted(const DownloadRun& run)
{
    ASSERT_FALSE(run.window.isNull()) << "the progress window was closed";
    EXPECT_TRUE(run.window->isVisible());
    EXPECT_TRUE(run.window->IsCompleted());
    EXPECT_FALSE(IsRunning(run));
    // The open window's job is still held; CloseWindow then expects it to be freed.
    EXPECT_FALSE(run.job.expired());
}

void DownloadJobFixture::CloseWindow(const DownloadRun& run)
{
    ASSERT_FALSE(run.window.isNull());
    EXPECT_TRUE(run.window->close());
    ExpectDismissed(run);
}

void DownloadJobFixture::ExpectFreed(const DownloadRun& run)
{
    EXPECT_TRUE(QTest::qWaitFor([&run] { return run.task.expired() && run.job.expired(); }, FreeingTimeoutMilliseconds))
        << "the job or its task was not freed";
}

ShownMessage DownloadJobFixture::OnlyMessage()
{
    EXPECT_EQ(answers.Messages().size(), 1u);
    // Returns an empty message after the failed count, since front() on an empty list is
    // undefined.
    if (answers.Messages().empty())
        return {};
    const ShownMessage& message = answers.Messages().front();
    EXPECT_EQ(message.owner, host.get());
    return message;
}

QStringList DownloadJobFixture::StreamRequests()
{
    return service->Log().filter(QStringLiteral("streams.youtube.com"));
}

QString DownloadJobFixture::TargetFile(const QString& name) const
{
    return QString::fromStdString(targets->File(name.toStdString()));
}

QStringList DownloadJobFixture::TargetFolderFiles() const
{
    QStringList names;
    for (const std::string& name : targets->FileNames())
        names << QString::fromStdString(name);
    return names;
}

QString DownloadJobFixture::TemporaryFolderPath() const
{
    return temporary.path();
}

QStringList DownloadJobFixture::TemporaryFiles() const
{
    // Hidden and system entries count too, so a leftover dot file or broken link is not missed.
    return QDir(temporary.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

void DownloadJobFixture::SetTemporaryFolder(const QString& path)
{
    qputenv(TemporaryFolderVariable, QFile::encodeName(path));
}

QString DownloadJobFixture::PathThatIsNoFolder()
{
    // Made under references, because in the temporary folder it would show up in TemporaryFiles().
    const QString path = QDir(references.path()).filePath(QStringLiteral("not a folder"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << file.errorString().toStdString();
    return path;
}

QByteArray DownloadJobFixture::FlvAudioOf(const QString& streamName)
{
    // For mp3-late-vbr.flv this is mp3-late-vbr.flv.audio, also kept out of the folder
    // TemporaryFiles() lists.
    const QString output = QDir(references.path()).filePath(streamName + QStringLiteral(".audio"));
    const ProcessResult result = ChildProcess::Run({FlvAudioProgram().toStdString(), "-f", "-o", output.toStdString(),
                                                    VideoServiceProcess::StreamFile(streamName).toStdString()});
    EXPECT_EQ(result.exitCode, 0) << result.standardError;
    return FileContent(output);
}

QByteArray DownloadJobFixture::FileContent(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Recorded as a failure, because the empty result alone looks like an empty file.
        ADD_FAILURE() << "cannot read " << path.toStdString() << ": " << file.errorString().toStdString();
        return {};
    }
    return file.readAll();
}

QByteArray DownloadJobFixture::StreamContent(const QString& streamName)
{
    return FileContent(VideoServiceProcess::StreamFile(streamName));
}

} // namespace Quintrel::VideoDownload::Testing
