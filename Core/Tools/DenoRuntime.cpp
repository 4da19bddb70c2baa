// SPDX-License-Identifier: MIT

#include "DenoRuntime.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QVersionNumber>

namespace Quintrel::VideoDownload::Core {

namespace {

const QLatin1StringView Name{"deno"};
const QVersionNumber Oldest{2, 3};

} // namespace

std::optional<QString> DenoRuntime::Find(const ToolsFolder& tools)
{
    std::optional<QString> own = tools.Runnable(Name);
    const std::optional<ToolRecord> record = tools.Record(Name);
    if (own && record && IsUsableVersion(record->Version))
        return own;
    const QString onPath = QStandardPaths::findExecutable(Name);
    if (!onPath.isEmpty() && IsUsableVersion(VersionOf(onPath)))
        return onPath;
    return std::nullopt;
}

bool DenoRuntime::IsUsableVersion(const QString& version)
{
    static const QRegularExpression number(QStringLiteral("^(?:deno )?(\\d+\\.\\d+(?:\\.\\d+)?)"));
    const QRegularExpressionMatch match = number.match(version.trimmed());
    return match.hasMatch() && QVersionNumber::fromString(match.captured(1)) >= Oldest;
}

QString DenoRuntime::VersionOf(const QString& program)
{
    QProcess run;
    run.start(program, {QStringLiteral("--version")});
    if (!run.waitForFinished(VersionTimeoutMilliseconds)) {
        run.kill();
        run.waitForFinished();
        return QString();
    }
    if (run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
        return QString();
    return QString::fromUtf8(run.readAllStandardOutput()).section(u'\n', 0, 0);
}

} // namespace Quintrel::VideoDownload::Core
