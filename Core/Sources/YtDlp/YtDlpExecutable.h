// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace Quintrel::VideoDownload::Core {

// The yt-dlp program this process runs, and its version as `yt-dlp --version` gave it once.
class YtDlpExecutable {
    Q_DECLARE_TR_FUNCTIONS(YtDlpExecutable)

public:
    static constexpr int VersionTimeoutMilliseconds = 10'000;
    // A yt-dlp older than this fails more and more often on the video service, which changes often.
    static constexpr qint64 StaleAfterDays = 90;

    // The program at configuredPath when that is set (a bare name is looked up on PATH), else
    // yt-dlp on PATH; none when there is no executable file there. Blocks while it reads the
    // version: up to VersionTimeoutMilliseconds.
    static std::optional<YtDlpExecutable> Find(const QString& configuredPath);
    // Find, or a YtDlpException that says how to install yt-dlp and where to set its path.
    static YtDlpExecutable Require(const QString& configuredPath, const QString& settingsFile);
    static QString NotFoundMessage(const QString& configuredPath, const QString& settingsFile);

    YtDlpExecutable(QString programPath, QString versionText);

    const QString& Program() const { return program; }
    // Such as "2023.03.04"; empty when yt-dlp gave none in time.
    const QString& Version() const { return version; }
    // Days from the version's date to today; none when the version is no date.
    std::optional<qint64> AgeInDays(const QDate& today) const;
    // The advice to update when the version is more than StaleAfterDays old, else the empty text.
    QString StaleVersionAdvice(const QDate& today) const;

    // The JavaScript runtime yt-dlp is told to use (a Deno of a version yt-dlp takes); none leaves
    // yt-dlp to look on its own.
    void SetDeno(std::optional<QString> denoProgram) { deno = std::move(denoProgram); }
    const std::optional<QString>& Deno() const { return deno; }
    // A yt-dlp that this program keeps current: yt-dlp's own advice to update is silenced.
    void SetManaged(bool managedByUs) { managed = managedByUs; }
    bool Managed() const { return managed; }
    // Whether this version takes --js-runtimes (2025.11.12 and later); an older one stops on it.
    bool TakesJsRuntimes() const;
    // What every run of this yt-dlp is given before its own arguments.
    QStringList RunOptions() const;

    // False for a failure that the page or the network caused, which no update would mend.
    static bool CanBeTheVersionsFault(const QString& failure);

    // How a yt-dlp was installed, which decides how it is updated.
    enum class Installation { Unknown, Debian, Pipx, Pip, ReleaseFile };
    static Installation InstallationOf(const QString& program);

private:
    static QString ReadVersion(const QString& program);
    QString UpdateAdvice() const;

    QString program;
    QString version;
    std::optional<QString> deno;
    bool managed = false;
};

} // namespace Quintrel::VideoDownload::Core
