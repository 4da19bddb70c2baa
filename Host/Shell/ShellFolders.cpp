// SPDX-License-Identifier: MIT

#include "ShellFolders.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace Quintrel::Framework {

// Opens a folder through Qt after turning away empty paths and plain files; a relative path is
// made absolute first, as a file URL needs.
bool ShellFolders::OpenFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo folder(path);
    if (!folder.isDir())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder.absoluteFilePath()));
}

} // namespace Quintrel::Framework
