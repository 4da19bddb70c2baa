// SPDX-License-Identifier: MIT

#include "YtDlpLookup.h"

#include "YtDlpErrorLines.h"
#include "YtDlpException.h"
#include "YtDlpProcess.h"

#include "Host/Framework/UserCancelException.h"

#include <QCoreApplication>
#include <QDate>

#include <utility>

namespace Quintrel::VideoDownload::Core {

YtDlpLookup::YtDlpLookup(YtDlpExecutable ytDlp, std::optional<QString> proxyAddress)
    : executable(std::move(ytDlp))
    , proxy(std::move(proxyAddress))
{
}

QStringList YtDlpLookup::Arguments(const QString& address, const std::optional<QString>& proxy)
{
    // No configuration of the user's changes the answer; "--" keeps the address from being read
    // as an option.
    QStringList arguments{QStringLiteral("--ignore-config"), QStringLiteral("--no-playlist"),
                          // A playlist or channel answers at once, without every entry looked up.
                          QStringLiteral("--flat-playlist"), QStringLiteral("-J"), QStringLiteral("--socket-timeout"),
                          QStringLiteral("15"), QStringLiteral("--extractor-retries"), QStringLiteral("1")};
    if (proxy)
        arguments << QStringLiteral("--proxy") << *proxy;
    arguments << QStringLiteral("--") << address;
    return arguments;
}

YtDlpVideo YtDlpLookup::Run(const QString& address, const Framework::Threading::CancellationToken& cancellation)
{
    if (cancellation.IsCancellationRequested())
        throw Quintrel::Framework::ComponentModel::UserCancelException();
    YtDlpProcess run;
    run.Start(executable.Program(), Arguments(address, proxy));
    const YtDlpProcess::Ending ending = run.WaitForEnd(QDeadlineTimer(timeoutMilliseconds), cancellation);
    if (ending == YtDlpProcess::Ending::Cancelled)
        throw Quintrel::Framework::ComponentModel::UserCancelException();
    if (ending == YtDlpProcess::Ending::TimedOut)
        throw YtDlpException(Failure(
            tr("yt-dlp did not finish looking the address up within %1 seconds.").arg(timeoutMilliseconds / 1000)));
    YtDlpErrorLines errors;
    errors.Read(run.Process().readAllStandardError());
    errors.Finish();
    warnings = errors.Warnings();
    if (run.ExitedNormally() && run.ExitCode() == 0) {
        try {
            return YtDlpVideo::FromJson(run.Process().readAllStandardOutput());
        } catch (const YtDlpException& error) {
            throw YtDlpException(Failure(errors.LastError().isEmpty()
                                             ? QString::fromUtf8(error.what())
                                             : QStringLiteral("yt-dlp: ") + errors.LastError()));
        }
    }
    if (!errors.LastError().isEmpty())
        throw YtDlpException(Failure(QStringLiteral("yt-dlp: ") + errors.LastError()));
    if (!run.ExitedNormally())
        throw YtDlpException(Failure(tr("yt-dlp stopped unexpectedly while looking the address up.")));
    // A traceback ends in the line that names its cause.
    if (!errors.LastLine().isEmpty())
        throw YtDlpException(
            Failure(tr("yt-dlp ended with exit status %1: %2").arg(run.ExitCode()).arg(errors.LastLine())));
    throw YtDlpException(Failure(tr("yt-dlp ended with exit status %1 without saying why.").arg(run.ExitCode())));
}

QString YtDlpLookup::Failure(const QString& message) const
{
    const QString advice = executable.StaleVersionAdvice(QDate::currentDate());
    if (advice.isEmpty() || !YtDlpExecutable::CanBeTheVersionsFault(message))
        return message;
    return message + u'\n' + advice;
}

} // namespace Quintrel::VideoDownload::Core
