// SPDX-License-Identifier: MIT

#include "YtDlpProcess.h"

#include "YtDlpException.h"

#include <QCoreApplication>
#include <QProcessEnvironment>

#include <algorithm>

#include <signal.h> // NOLINT(modernize-deprecated-headers): POSIX kill() is declared here, not in <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace Quintrel::VideoDownload::Core {

namespace {

constexpr int PollMilliseconds = 50;

// Runs in the child between fork and exec: only async-signal-safe calls.
void EnterOwnGroup()
{
    setsid();
    // Should this program die without stopping it, the child goes too.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}

} // namespace

YtDlpProcess::YtDlpProcess(QObject* parent)
    : QObject(parent)
{
    killTimer.setSingleShot(true);
    killTimer.setInterval(GraceMilliseconds);
    connect(&killTimer, &QTimer::timeout, this, [this] { SignalGroup(SIGKILL); });
    connect(&process, &QProcess::finished, this, &YtDlpProcess::OnFinished);
    process.setChildProcessModifier(EnterOwnGroup);
    process.setStandardInputFile(QProcess::nullDevice());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Titles and paths come out as UTF-8 whatever the locale.
    environment.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    process.setProcessEnvironment(environment);
}

YtDlpProcess::~YtDlpProcess()
{
    disconnect(&process, nullptr, this, nullptr);
    Stop();
    SignalGroup(SIGKILL);
}

void YtDlpProcess::Start(const QString& program, const QStringList& arguments)
{
    if (IsRunning())
        throw YtDlpException(QCoreApplication::translate("YtDlpProcess", "yt-dlp is still running."));
    process.start(program, arguments);
    if (!process.waitForStarted())
        throw YtDlpException(QCoreApplication::translate("YtDlpProcess", "yt-dlp (%1) could not be started: %2")
                                 .arg(program, process.errorString()));
    group = process.processId();
}

void YtDlpProcess::TerminateAsync()
{
    if (!IsRunning())
        return;
    SignalGroup(SIGTERM);
    killTimer.start();
}

void YtDlpProcess::Stop()
{
    if (!IsRunning())
        return;
    SignalGroup(SIGTERM);
    if (!process.waitForFinished(GraceMilliseconds)) {
        SignalGroup(SIGKILL);
        process.waitForFinished(-1);
    }
    // Without the finished connection (in the destructor) the group is still to be cleared.
    SignalGroup(SIGKILL);
    group = 0;
}

YtDlpProcess::Ending YtDlpProcess::WaitForEnd(const QDeadlineTimer& deadline,
                                              const Framework::Threading::CancellationToken& cancellation)
{
    while (IsRunning()) {
        if (cancellation.IsCancellationRequested()) {
            Stop();
            return Ending::Cancelled;
        }
        if (deadline.hasExpired()) {
            Stop();
            return Ending::TimedOut;
        }
        process.waitForFinished(static_cast<int>(std::min<qint64>(PollMilliseconds, deadline.remainingTime())));
    }
    return Ending::Finished;
}

bool YtDlpProcess::IsRunning() const
{
    return process.state() != QProcess::NotRunning;
}

bool YtDlpProcess::ExitedNormally() const
{
    return process.exitStatus() == QProcess::NormalExit;
}

int YtDlpProcess::ExitCode() const
{
    return process.exitCode();
}

void YtDlpProcess::SignalGroup(int signalNumber) const
{
    // The group's id stays taken while any member lives, so this never reaches another program.
    // Should the child not have made its group, the child itself still gets the signal.
    if (group > 0 && ::kill(static_cast<pid_t>(-group), signalNumber) != 0 && process.state() != QProcess::NotRunning)
        ::kill(static_cast<pid_t>(group), signalNumber);
}

void YtDlpProcess::OnFinished()
{
    killTimer.stop();
    // A child it started and left behind (ffmpeg, a runtime, anything) goes with it.
    SignalGroup(SIGKILL);
    group = 0;
    emit Finished();
}

} // namespace Quintrel::VideoDownload::Core
