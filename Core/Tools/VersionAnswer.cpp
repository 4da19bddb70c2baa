// SPDX-License-Identifier: MIT

#include "VersionAnswer.h"

namespace Quintrel::VideoDownload::Core {

// Runs the program and blocks the caller until it ends or time runs out.
QString VersionAnswer::Of(const QString& program, int timeoutMilliseconds, QProcess::ProcessChannelMode channels)
{
    QProcess run;
    run.setProcessChannelMode(channels);
    run.start(program, {QStringLiteral("--version")});
    if (!run.waitForFinished(timeoutMilliseconds)) {
        run.kill();
        // Waits for the killed process to end, so that run is not destroyed while it still runs.
        run.waitForFinished();
        return QString();
    }
    if (run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
        return QString();
    return QString::fromUtf8(run.readAllStandardOutput());
}

} // namespace Quintrel::VideoDownload::Core
