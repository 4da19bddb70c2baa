// SPDX-License-Identifier: MIT

#include "Machine.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QVersionNumber>

namespace Quintrel::VideoDownload::Core {

namespace {

QString Python3VersionHere()
{
    QProcess run;
    run.start(QStringLiteral("python3"), {QStringLiteral("--version")});
    if (!run.waitForFinished(Machine::Python3TimeoutMilliseconds)) {
        run.kill();
        run.waitForFinished();
        return QString();
    }
    if (run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
        return QString();
    // Pythons before 3.4 wrote it to the error stream.
    return QString::fromUtf8(run.readAllStandardOutput() + run.readAllStandardError()).trimmed();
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
    return match.hasMatch() && QVersionNumber::fromString(match.captured(1)) >= QVersionNumber(3, 10);
}

} // namespace Quintrel::VideoDownload::Core
