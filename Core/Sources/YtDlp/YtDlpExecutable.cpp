// SPDX-License-Identifier: MIT

#include "YtDlpExecutable.h"

#include "YtDlpException.h"
#include "YtDlpProcess.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

#include <utility>

namespace Quintrel::VideoDownload::Core {

namespace {

const QLatin1StringView ProgramName{"yt-dlp"};
// yt-dlp's versions are release dates, with a build number after them in nightly builds.
const QLatin1StringView DateFormat{"yyyy.MM.dd"};
constexpr qsizetype LongestVersion = 64;

std::optional<QString> ExecutableAt(const QString& path)
{
    if (!path.contains(u'/')) {
        const QString found = QStandardPaths::findExecutable(path);
        return found.isEmpty() ? std::nullopt : std::optional<QString>(found);
    }
    const QFileInfo file(path);
    if (!file.isFile() || !file.isExecutable())
        return std::nullopt;
    return file.absoluteFilePath();
}

} // namespace

YtDlpExecutable::YtDlpExecutable(QString programPath, QString versionText)
    : program(std::move(programPath))
    , version(std::move(versionText))
{
}

std::optional<YtDlpExecutable> YtDlpExecutable::Find(const QString& configuredPath)
{
    const QString wanted = configuredPath.trimmed().isEmpty() ? QString(ProgramName) : configuredPath;
    const std::optional<QString> program = ExecutableAt(wanted);
    if (!program)
        return std::nullopt;
    return YtDlpExecutable(*program, ReadVersion(*program));
}

YtDlpExecutable YtDlpExecutable::Require(const QString& configuredPath, const QString& settingsFile)
{
    std::optional<YtDlpExecutable> found = Find(configuredPath);
    if (!found)
        throw YtDlpException(NotFoundMessage(configuredPath, settingsFile));
    return std::move(*found);
}

QString YtDlpExecutable::NotFoundMessage(const QString& configuredPath, const QString& settingsFile)
{
    const QString install = tr(
        "A current yt-dlp comes with \"pipx install yt-dlp\"; Debian's package (\"apt-get install yt-dlp\") "
        "is often too old for the video service.");
    if (configuredPath.trimmed().isEmpty())
        return tr("yt-dlp was not found on PATH. %1 If it is installed elsewhere, set its path as "
                  "YtDlpPath in %2.")
            .arg(install, settingsFile);
    return tr("yt-dlp was not found at \"%1\", the path set as YtDlpPath in %2. Correct that path, or "
              "empty it to use the yt-dlp on PATH. %3")
        .arg(configuredPath, settingsFile, install);
}

std::optional<qint64> YtDlpExecutable::AgeInDays(const QDate& today) const
{
    const QDate released = QDate::fromString(version.left(DateFormat.size()), DateFormat);
    if (!released.isValid())
        return std::nullopt;
    return released.daysTo(today);
}

QString YtDlpExecutable::StaleVersionAdvice(const QDate& today) const
{
    const std::optional<qint64> age = AgeInDays(today);
    if (!age || *age <= StaleAfterDays)
        return QString();
    return tr("yt-dlp %1 is %2 days old, and the video service changes often: a current yt-dlp may well "
              "succeed (\"pipx install yt-dlp\", or \"pipx upgrade yt-dlp\" where pipx installed it).")
        .arg(version)
        .arg(*age);
}

QString YtDlpExecutable::ReadVersion(const QString& program)
{
    YtDlpProcess run;
    try {
        run.Start(program, {QStringLiteral("--version")});
    } catch (const YtDlpException&) {
        return QString();
    }
    if (run.WaitForEnd(QDeadlineTimer(VersionTimeoutMilliseconds), Framework::Threading::CancellationToken::None())
            != YtDlpProcess::Ending::Finished
        || !run.ExitedNormally() || run.ExitCode() != 0)
        return QString();
    const QString firstLine = QString::fromUtf8(run.Process().readAllStandardOutput()).section(u'\n', 0, 0).trimmed();
    return firstLine.left(LongestVersion);
}

} // namespace Quintrel::VideoDownload::Core
