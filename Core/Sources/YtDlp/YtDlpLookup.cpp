// SPDX-License-Identifier: MIT

#include "YtDlpLookup.h"

#include "YtDlpErrorLines.h"
#include "YtDlpException.h"
#include "YtDlpProcess.h"

#include "Host/Framework/UserCancelException.h"

#include <QCoreApplication>
#include <QDate>

#include <algorithm>
#include <utility>

namespace Quintrel::VideoDownload::Core {

// Runs yt-dlp for one address and turns its JSON into a YtDlpVideo, or its failure into a message
// for the user. Run builds the command line with Arguments, waits for the process to end, collects
// standard error in YtDlpErrorLines and parses standard output only after exit status 0. An error
// line is first reworded by ErrorText, and Failure may then add advice to update. Timeout and
// cookie settings have to be in place before Run, which also replaces the warnings of the run
// before.
YtDlpLookup::YtDlpLookup(YtDlpExecutable ytDlp, std::optional<QString> proxyAddress)
    : executable(std::move(ytDlp))
    , proxy(std::move(proxyAddress))
{
}

const QStringList& YtDlpLookup::Browsers()
{
    // Built on the first call and kept, so the returned reference outlives the call. Arguments
    // also uses it as the list of permitted values.
    static const QStringList browsers{QStringLiteral("firefox"), QStringLiteral("chrome"), QStringLiteral("chromium"),
                                      QStringLiteral("brave"),   QStringLiteral("edge"),   QStringLiteral("opera"),
                                      QStringLiteral("vivaldi"), QStringLiteral("safari"), QStringLiteral("whale")};
    return browsers;
}

QStringList YtDlpLookup::Arguments(const QString& address, const std::optional<QString>& proxy,
                                   const std::optional<QString>& cookiesFromBrowser)
{
    // No configuration of the user's changes the answer; "--" keeps the address from being read
    // as an option.
    QStringList arguments{QStringLiteral("--ignore-config"), QStringLiteral("--no-playlist"),
                          // A playlist or channel answers at once, without every entry looked up.
                          QStringLiteral("--flat-playlist"), QStringLiteral("-J"), QStringLiteral("--socket-timeout"),
                          QStringLiteral("15"), QStringLiteral("--extractor-retries"), QStringLiteral("1")};
    if (proxy)
        arguments << QStringLiteral("--proxy") << *proxy;
    // The saved lookup carries the cookies on into the download.
    if (cookiesFromBrowser && Browsers().contains(*cookiesFromBrowser))
        arguments << QStringLiteral("--cookies-from-browser") << *cookiesFromBrowser;
    // These two have to stay last: an option added after "--" would be read as another address.
    arguments << QStringLiteral("--") << address;
    return arguments;
}

YtDlpVideo YtDlpLookup::Run(const QString& address, const Framework::Threading::CancellationToken& cancellation)
{
    if (cancellation.IsCancellationRequested())
        throw Quintrel::Framework::ComponentModel::UserCancelException();
    YtDlpProcess run;
    // When the program cannot be started, Start's own YtDlpException leaves from here, without the
    // advice to update.
    run.Start(executable.Program(), executable.RunOptions() + Arguments(address, proxy, cookiesFromBrowser));
    const YtDlpProcess::Ending ending = run.WaitForEnd(QDeadlineTimer(timeoutMilliseconds), cancellation);
    // For Cancelled and TimedOut alike, WaitForEnd has already stopped the process before it
    // returns.
    if (ending == YtDlpProcess::Ending::Cancelled)
        throw Quintrel::Framework::ComponentModel::UserCancelException();
    if (ending == YtDlpProcess::Ending::TimedOut)
        throw YtDlpException(Failure(
            tr("yt-dlp did not finish looking the address up within %1 seconds.").arg(timeoutMilliseconds / 1000)));
    YtDlpErrorLines errors;
    // QProcess takes in both output streams while it waits, so a long answer does not block the
    // child and can be read whole after the end.
    errors.Read(run.Process().readAllStandardError());
    errors.Finish();
    // Stored before the outcome is judged, so Warnings() also holds what a failed run warned of.
    warnings = errors.Warnings();
    if (run.ExitedNormally() && run.ExitCode() == 0) {
        try {
            return YtDlpVideo::FromJson(run.Process().readAllStandardOutput());
        } catch (const YtDlpException& error) {
            // Status 0 with an answer that cannot be used: yt-dlp's own error line, if there is
            // one, explains more than the parser's message.
            throw YtDlpException(Failure(errors.LastError().isEmpty() ? QString::fromUtf8(error.what())
                                                                      : ErrorText(errors.LastError())));
        }
    }
    // The causes go from most to least telling: an error line counts even if the process crashed,
    // and the exit status is used only after a normal exit, where it has a meaning.
    if (!errors.LastError().isEmpty())
        throw YtDlpException(Failure(ErrorText(errors.LastError())));
    if (!run.ExitedNormally())
        throw YtDlpException(Failure(tr("yt-dlp stopped unexpectedly while looking the address up.")));
    // A traceback ends in the line that names its cause.
    if (!errors.LastLine().isEmpty())
        throw YtDlpException(
            Failure(tr("yt-dlp ended with exit status %1: %2").arg(run.ExitCode()).arg(errors.LastLine())));
    throw YtDlpException(Failure(tr("yt-dlp ended with exit status %1 without saying why.").arg(run.ExitCode())));
}

// The service's checks of who asks (a bot check, an age check, members only) are passed with the
// cookies of the user's browser; yt-dlp's advice is for its command line, ours names the menu.
QString YtDlpLookup::ErrorText(const QString& error)
{
    static const QStringList visitorChecks{QStringLiteral("Sign in to confirm"), QStringLiteral("age-restricted"),
                                           QStringLiteral("members-only"), QStringLiteral("Join this channel")};
    const bool visitorCheck = std::any_of(visitorChecks.begin(), visitorChecks.end(),
                                          [&error](const QString& check) { return error.contains(check); });
    if (!visitorCheck)
        return QStringLiteral("yt-dlp: ") + error;
    QString reason = error;
    // Cuts from the space before the advice to the end: "Sign in to confirm your age. Use
    // --cookies-from-browser" becomes "Sign in to confirm your age." Without that phrase the error
    // stays whole.
    const qsizetype advice = reason.indexOf(QLatin1String(" Use --cookies"));
    if (advice >= 0)
        reason.truncate(advice);
    return QStringLiteral("yt-dlp: ") + reason + u'\n'
           + tr("The video service shows this video only to a visitor it knows: choose your browser under "
                "\"Cookies from\" in the application menu, and yt-dlp takes its cookies.");
}

QString YtDlpLookup::Failure(const QString& message) const
{
    const QString advice = executable.StaleVersionAdvice(QDate::currentDate());
    // Both conditions must hold. A yt-dlp 200 days old that reports "HTTP Error 404" gets the bare
    // message, since an update would not bring the page back.
    if (advice.isEmpty() || !YtDlpExecutable::CanBeTheVersionsFault(message))
        return message;
    return message + u'\n' + advice;
}

} // namespace Quintrel::VideoDownload::Core
