// SPDX-License-Identifier: MIT

#include "ToolsFolder.h"

#include "ToolException.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace Quintrel::VideoDownload::Core {

namespace {

// Locates the tools and their records in one folder, and checks owner and mode before a tool may
// be run. Prepare sets the mode that Runnable later requires of the folder, and both the folder
// and the file go through this one check. It uses lstat, so a symbolic link is judged as a link
// and refused.
bool OwnedAndClosed(const QByteArray& path, bool wantExecutableFile)
{
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0 || status.st_uid != ::geteuid())
        return false;
    // Reading by others does not matter here: 0755 passes, 0775 fails for its group write bit.
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return false;
    if (wantExecutableFile)
        return S_ISREG(status.st_mode) && (status.st_mode & S_IXUSR) != 0;
    return S_ISDIR(status.st_mode);
}

} // namespace

ToolsFolder::ToolsFolder()
    : path(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/VideoDownload/tools"))
{
}

ToolsFolder::ToolsFolder(QString folder)
    : path(std::move(folder))
{
}

QString ToolsFolder::Tool(const QString& name) const
{
    return QDir(path).filePath(name);
}

QString ToolsFolder::RecordOf(const QString& name) const
{
    return QDir(path).filePath(name + QStringLiteral(".json"));
}

std::optional<ToolRecord> ToolsFolder::Record(const QString& name) const
{
    return ToolRecord::Load(RecordOf(name));
}

void ToolsFolder::Prepare() const
{
    if (!QDir().mkpath(path))
        throw ToolException(ToolException::Step::Disk, tr("The tools' folder \"%1\" could not be made.").arg(path));
    // Done for a folder that already existed too, since mkpath succeeds without changing its mode.
    if (::chmod(QFile::encodeName(path).constData(), S_IRWXU) != 0)
        throw ToolException(ToolException::Step::Disk,
                            tr("The tools' folder \"%1\" could not be made private to you.").arg(path));
}

std::optional<QString> ToolsFolder::Runnable(const QString& name) const
{
    const QString file = Tool(name);
    if (!IsSafeToRun(file))
        return std::nullopt;
    return file;
}

bool ToolsFolder::IsSafeToRun(const QString& file)
{
    // The absolute paths leave links unresolved, so OwnedAndClosed sees the link itself and not
    // its target.
    const QFileInfo info(file);
    return OwnedAndClosed(QFile::encodeName(info.absolutePath()), false)
           && OwnedAndClosed(QFile::encodeName(info.absoluteFilePath()), true);
}

} // namespace Quintrel::VideoDownload::Core
