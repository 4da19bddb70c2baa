// SPDX-License-Identifier: MIT

#include "Machine.h"

#include "VersionAnswer.h"

#include <QRegularExpression>
#include <QSysInfo>
#include <QVersionNumber>

namespace Quintrel::VideoDownload::Core {

namespace {

// Describes the running computer and judges its Python version. This function is handed over
// uncalled in This, so a process starts only when someone asks for the version.
QString Python3VersionHere()
{
    // Pythons before 3.4 wrote it to the error stream.
    return VersionAnswer::Of(QStringLiteral("python3"), Machine::Python3TimeoutMilliseconds, QProcess::MergedChannels)
        .trimmed();
}

} // namespace

Machine Machine::This()
{
    return {QSysInfo::currentCpuArchitecture(), Python3VersionHere};
}

bool Machine::IsFitPython3(const QString& versionText)
{
    static const QRegularExpression number(QStringLiteral("^Python (\\d+\\.\\d+)"));
    const QRegularExpressionMatch match = number.match(versionText.trimmed());
    // Compared as numbers, 3.9 is older than 3.10; compared as text it would come out newer.
    return match.hasMatch() && QVersionNumber::fromString(match.captured(1)) >= QVersionNumber(3, 10);
}

} // namespace Quintrel::VideoDownload::Core
