// SPDX-License-Identifier: MIT

#pragma once

#include "Host/Framework/CancellationToken.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace Quintrel::VideoDownload::Core {

// One run of yt-dlp, started without a shell, in a process group of its own: yt-dlp may start
// ffmpeg or a JavaScript runtime, and ending it ends all of them. Stopping sends SIGTERM to the
// group and SIGKILL once the grace time has passed; when the child ends, whatever is left of its
// group is killed; the destructor stops a running child and returns once it has ended. So no
// process of a run outlives this object.
class YtDlpProcess : public QObject {
    Q_OBJECT

public:
    static constexpr int GraceMilliseconds = 2'000;

    enum class Ending { Finished, TimedOut, Cancelled };

    explicit YtDlpProcess(QObject* parent = nullptr);
    ~YtDlpProcess() override;

    // Returns once the child runs. Throws YtDlpException when it cannot start, or while a child runs.
    void Start(const QString& program, const QStringList& arguments);
    // Sends SIGTERM to the group and returns; SIGKILL follows after the grace time unless the
    // child has ended by then. Needs the event loop of this object's thread.
    void TerminateAsync();
    // Ends the group and returns once the child has ended: at most the grace time and a little.
    void Stop();
    // Blocks until the child ends, the deadline passes or the token is cancelled, and stops the
    // group in the last two cases. Needs no event loop: for a caller on any thread that owns this
    // object.
    Ending WaitForEnd(const QDeadlineTimer& deadline, const Framework::Threading::CancellationToken& cancellation);

    bool IsRunning() const;
    // How the child ended: its exit status, or none when a signal ended it.
    bool ExitedNormally() const;
    int ExitCode() const;
    // The child's output channels, read as the caller likes.
    QProcess& Process() { return process; }

signals:
    // The child has ended and its group has been killed.
    void Finished();

private:
    void SignalGroup(int signalNumber) const;
    void OnFinished();

    QProcess process;
    QTimer killTimer;
    // The child's process id, which is also its group's, while the group may have members.
    qint64 group = 0;
};

} // namespace Quintrel::VideoDownload::Core
