// SPDX-License-Identifier: MIT

#include "YtDlpExecutable.h"

#include "YtDlpException.h"
#include "YtDlpProcess.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <iterator>
#include <utility>

namespace Quintrel::VideoDownload::Core {

namespace {

// Finds a yt-dlp program, asks it for its version, and derives run options and update advice from
// the answer. Find resolves the path and runs the program; Require turns an empty result into an
// exception that carries instructions. The version is kept as text and parsed as a date on demand,
// so both its age and its support for --js-runtimes rest on the first ten characters. How the
// program was installed is worked out from its path and content when update advice is needed for a
// yt-dlp that is not managed.
const QLatin1StringView ProgramName{"yt-dlp"};
// yt-dlp's versions are release dates, with a build number after them in nightly builds.
const QLatin1StringView DateFormat{"yyyy.MM.dd"};
// Bounds what ReadVersion keeps of the program's output, as the version is shown inside messages.
constexpr qsizetype LongestVersion = 64;
// The first yt-dlp that runs the video service's scripts in a JavaScript runtime.
const QDate FirstWithJsRuntimes{2025, 11, 12};

// A name without a slash, such as "yt-dlp", is searched on PATH. Anything with a slash, such as
// "./yt-dlp", must itself be an executable file and comes back absolute, so a later change of
// working directory does not affect it.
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

// Failures that no version of yt-dlp would have avoided: the page or the network said so.
constexpr const char* NotTheVersion[] = {
    "HTTP Error 404",
    "HTTP Error 410",
    "<urlopen error",
    "Connection refused",
    "Tunnel connection failed",
    "Name or service not known",
    "Temporary failure in name resolution",
    "Network is unreachable",
    "timed out",
    "is not a valid URL",
};

// Debian's list of the files its yt-dlp package installed.
const QLatin1StringView DebianPackageFiles{"/var/lib/dpkg/info/yt-dlp.list"};

// The list holds one path per line, and a whole line has to match: "/usr/bin/yt-dlp" is not found
// through "/usr/bin/yt-dlp.1". Where the list cannot be opened, as on a system without dpkg, the
// answer is false.
bool IsDebians(const QString& program)
{
    QFile list{QString(DebianPackageFiles)};
    if (!list.open(QIODevice::ReadOnly))
        return false;
    const QByteArray files = list.readAll();
    return files.split('\n').contains(QFile::encodeName(program));
}

// The start of the file: pip's entry script imports yt_dlp; a release file is a Python zip archive
// or a program of its own.
YtDlpExecutable::Installation InstallationByContent(const QString& program)
{
    QFile file(program);
    if (!file.open(QIODevice::ReadOnly))
        return YtDlpExecutable::Installation::Unknown;
    const QByteArray start = file.read(4096);
    // The literal is in two pieces because the E would otherwise be read as another hex digit of
    // the \x7f escape.
    if (start.startsWith("\x7f"
                         "ELF"))
        return YtDlpExecutable::Installation::ReleaseFile;
    const qsizetype firstLineEnd = start.indexOf('\n');
    // A zip archive made executable has a "#!" line with zip's "PK" straight after it. Without a
    // line break indexOf gives -1, so mid(0) is the whole start, which begins with "#!" and cannot
    // match.
    if (start.startsWith("#!") && start.mid(firstLineEnd + 1).startsWith("PK"))
        return YtDlpExecutable::Installation::ReleaseFile;
    if (start.startsWith("#!") && start.contains("from yt_dlp import main"))
        return YtDlpExecutable::Installation::Pip;
    return YtDlpExecutable::Installation::Unknown;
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
    // A program that does not give its version still counts as found. Its version is then empty,
    // which is no date, so it gets neither stale-version advice nor --js-runtimes.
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
        "\"Get yt-dlp and Deno\" in the application menu gets the program's own, checked and kept current; a "
        "current yt-dlp also comes with \"pipx install yt-dlp\"; Debian's package (\"apt-get install yt-dlp\") "
        "is often too old for the video service.");
    if (configuredPath.trimmed().isEmpty())
        return tr("yt-dlp was not found on PATH. %1 If it is installed elsewhere, set its path as "
                  "YtDlpPath in %2.")
            .arg(install, settingsFile);
    // This arg() fills its places in one pass, so a "%3" inside the configured path stays as it
    // was typed.
    return tr("yt-dlp was not found at \"%1\", the path set as YtDlpPath in %2. Correct that path, or "
              "empty it to use the yt-dlp on PATH. %3")
        .arg(configuredPath, settingsFile, install);
}

std::optional<qint64> YtDlpExecutable::AgeInDays(const QDate& today) const
{
    // Only the ten characters of the date are parsed: "2025.11.12.233000" gives 12 November 2025,
    // which on 20 November is an age of 8 days.
    const QDate released = QDate::fromString(version.left(DateFormat.size()), DateFormat);
    if (!released.isValid())
        return std::nullopt;
    return released.daysTo(today);
}

QString YtDlpExecutable::StaleVersionAdvice(const QDate& today) const
{
    const std::optional<qint64> age = AgeInDays(today);
    // The limit itself is still fresh: 90 days gives no advice, 91 does. A release date after
    // today gives a negative age and no advice either.
    if (!age || *age <= StaleAfterDays)
        return QString();
    const QString stale =
        tr("yt-dlp %1 is %2 days old, and the video service changes often: a current yt-dlp may well succeed.")
            .arg(version)
            .arg(*age);
    return stale + u' ' + UpdateAdvice();
}

bool YtDlpExecutable::TakesJsRuntimes() const
{
    const QDate released = QDate::fromString(version.left(DateFormat.size()), DateFormat);
    // An unknown version counts as too old, because an older yt-dlp stops on the option, while
    // leaving it out only lets yt-dlp look for a runtime itself.
    return released.isValid() && released >= FirstWithJsRuntimes;
}

QStringList YtDlpExecutable::RunOptions() const
{
    QStringList options;
    if (managed)
        options << QStringLiteral("--no-update");
    // The path is given: a program started from the desktop does not see a PATH of shell start files.
    if (deno && TakesJsRuntimes())
        options << QStringLiteral("--js-runtimes") << QStringLiteral("deno:") + *deno;
    return options;
}

// Looks for the listed causes as case-sensitive parts of the text. A failure that is not listed
// may be the version's fault: "HTTP Error 404: Not Found" gives false, "HTTP Error 403: Forbidden"
// gives true.
bool YtDlpExecutable::CanBeTheVersionsFault(const QString& failure)
{
    return std::none_of(std::begin(NotTheVersion), std::end(NotTheVersion),
                        [&failure](const char* cause) { return failure.contains(QLatin1String(cause)); });
}

QString YtDlpExecutable::UpdateAdvice() const
{
    if (managed)
        return tr("Update it with \"Update now\" in the application menu.");
    switch (InstallationOf(program)) {
    case Installation::Debian:
        return tr("This one is Debian's package, which lags behind the video service even when updated; "
                  "\"pipx install yt-dlp\" installs a current one.");
    case Installation::Pipx:
        return tr("Update it with \"pipx upgrade yt-dlp\".");
    case Installation::Pip:
        return tr("Update it with \"python3 -m pip install --upgrade yt-dlp\".");
    case Installation::ReleaseFile:
        return tr("Update it with \"%1 -U\".").arg(program);
    case Installation::Unknown:
        break;
    }
    return tr("\"pipx install yt-dlp\" installs a current one, or \"pipx upgrade yt-dlp\" updates it where pipx "
              "installed it.");
}

YtDlpExecutable::Installation YtDlpExecutable::InstallationOf(const QString& program)
{
    // Follows symbolic links to the real file, since a link on PATH may lead into a pipx
    // environment. The result is empty when the file does not exist.
    const QString file = QFileInfo(program).canonicalFilePath();
    if (file.isEmpty())
        return Installation::Unknown;
    // Tested before the content, because a pipx entry script can import yt_dlp just as pip's does
    // and would be taken for Pip.
    if (file.contains(QLatin1String("/pipx/venvs/")))
        return Installation::Pipx;
    if (IsDebians(program) || IsDebians(file))
        return Installation::Debian;
    return InstallationByContent(file);
}

// Each failure gives the empty text instead of an exception: a program that does not start, runs
// out of time, crashes or reports an error.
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
