// SPDX-License-Identifier: MIT

#include "tests/support/VideoServiceProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QNetworkProxy>
#include <QProcessEnvironment>

#include <stdexcept>

namespace Quintrel::VideoDownload::Testing {

namespace {

// Starts the service, takes its address from the first line it prints and treats the later lines
// as its log. Output gathers in one string whenever a method reads it, so the address line must be
// cut off before the log is used. The limit here applies to the start and to the exit after
// terminate().
constexpr int StartTimeoutMilliseconds = 10'000;

} // namespace

VideoServiceProcess::VideoServiceProcess(const QString& answersFolder)
{
    QStringList arguments{QStringLiteral("--port"), QStringLiteral("0")};
    if (!answersFolder.isEmpty())
        arguments << QStringLiteral("--answers") << answersFolder;
    // A clean environment: the service needs nothing of the test's.
    process.setProcessEnvironment(QProcessEnvironment());
    process.start(QStringLiteral(VIDEOSERVICE_PATH), arguments);
    const QDeadlineTimer deadline(StartTimeoutMilliseconds);
    while (!output.contains(u'\n') && !deadline.hasExpired() && process.waitForReadyRead(deadline.remainingTime()))
        ReadOutput();
    const QString firstLine = output.section(u'\n', 0, 0);
    address = QUrl(firstLine.trimmed());
    if (!output.contains(u'\n') || !address.isValid() || address.port() <= 0)
        throw std::runtime_error("videoservice did not start: " + process.readAllStandardError().toStdString());
    output = output.section(u'\n', 1);
    // Set only after the checks, so that a failed start leaves the application's proxy as it was.
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), static_cast<quint16>(address.port())));
}

VideoServiceProcess::~VideoServiceProcess()
{
    Stop();
}

QUrl VideoServiceProcess::StreamAddress(const QString& query)
{
    // The host need not be resolved here, since the proxy receives the whole address.
    return QUrl(QStringLiteral("http://streams.youtube.com/videoplayback?") + query);
}

QString VideoServiceProcess::StreamFile(const QString& name)
{
    return QDir(QStringLiteral(VIDEOSERVICE_STREAMS_DIR)).filePath(name);
}

QStringList VideoServiceProcess::Log()
{
    ReadOutput();
    return output.split(u'\n', Qt::SkipEmptyParts);
}

bool VideoServiceProcess::WaitForLog(const QString& text, int timeoutMilliseconds)
{
    const QDeadlineTimer deadline(timeoutMilliseconds);
    while (!Log().join(u'\n').contains(text)) {
        // Checked after the log, so text that has already arrived counts even with a timeout of 0.
        if (deadline.hasExpired() || process.state() != QProcess::Running)
            return false;
        // Waits in steps of at most 100 ms, then looks at the log, the deadline and the process
        // again.
        process.waitForReadyRead(static_cast<int>(qMin<qint64>(100, deadline.remainingTime())));
    }
    return true;
}

void VideoServiceProcess::Stop()
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(StartTimeoutMilliseconds))
        process.kill();
    process.waitForFinished();
}

void VideoServiceProcess::ReadOutput()
{
    output += QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace Quintrel::VideoDownload::Testing
