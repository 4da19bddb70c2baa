// SPDX-License-Identifier: MIT

#include "DenoRuntime.h"

#include "VersionAnswer.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QVersionNumber>

namespace Quintrel::VideoDownload::Core {

namespace {

// Looks for a Deno program in the tools folder first and on PATH second, holding both to the same
// minimum version. The own copy is judged by its stored record, so another program is started and
// asked only when that copy is missing, unrecorded or too old.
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
    if (!onPath.isEmpty()
        && IsUsableVersion(VersionAnswer::Of(onPath, VersionTimeoutMilliseconds).section(u'\n', 0, 0)))
        return onPath;
    return std::nullopt;
}

bool DenoRuntime::IsUsableVersion(const QString& version)
{
    static const QRegularExpression number(QStringLiteral("^(?:deno )?(\\d+\\.\\d+(?:\\.\\d+)?)"));
    const QRegularExpressionMatch match = number.match(version.trimmed());
    // Segments compare as numbers, so 2.10 passes and 2.2.9 fails.
    return match.hasMatch() && QVersionNumber::fromString(match.captured(1)) >= Oldest;
}

} // namespace Quintrel::VideoDownload::Core
