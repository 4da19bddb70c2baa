// SPDX-License-Identifier: MIT

#include "Program/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace Quintrel::VideoDownload {

namespace {

constexpr const char* ProgramName = "videodownload";

// The parser's help begins with a usage line that names the program as the application object
// does; without one it writes a placeholder, so that line is ours.
QString UsageLine()
{
    return CommandLine::tr("Usage: %1 [options] [ADDRESS]").arg(QLatin1StringView(ProgramName)) + QLatin1Char('\n');
}

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

CommandLine::CommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Downloads videos from the video service, or their audio tracks as MP3 or AAC files."));
    // Options of our own rather than addHelpOption(): that one also offers --help-all, which needs
    // the application object this parser runs before.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, tr("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     tr("Show the program's version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("ADDRESS"),
                                 tr("The address of a video page, to put into the address box."),
                                 QStringLiteral("[ADDRESS]"));
    const bool parsed = parser.parse(arguments);
    helpText = UsageLine() + parser.helpText().section(QLatin1Char('\n'), 1);
    if (!parsed) {
        request = Request::UsageError;
        errorText = parser.errorText();
    } else if (parser.isSet(help)) {
        request = Request::Help;
    } else if (parser.isSet(version)) {
        request = Request::Version;
    }
    addresses = parser.positionalArguments();
}

QStringList CommandLine::FromArgv(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

std::optional<int> CommandLine::Answer(std::FILE* out, std::FILE* err) const
{
    switch (request) {
    case Request::Start:
        return std::nullopt;
    case Request::Help:
        Print(out, helpText);
        return 0;
    case Request::Version:
        Print(out,
              QStringLiteral("%1 %2\n").arg(QLatin1StringView(ProgramName), QStringLiteral(VIDEODOWNLOAD_VERSION)));
        return 0;
    case Request::UsageError:
        Print(err, QStringLiteral("%1: %2\n%3").arg(QLatin1StringView(ProgramName), errorText, helpText));
        return UsageErrorStatus;
    }
    return UsageErrorStatus;
}

std::optional<QString> CommandLine::Address() const
{
    if (addresses.isEmpty())
        return std::nullopt;
    return addresses.constFirst();
}

} // namespace Quintrel::VideoDownload
