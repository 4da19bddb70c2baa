// SPDX-License-Identifier: MIT

#include "DownloadTarget.h"

#include "DownloadTexts.h"

#include "Audio/OutputTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>
#include <sys/stat.h>

namespace Quintrel::VideoDownload::Core {

namespace {

// Resolves the path a user chose to the file a download really writes. Check refuses an existing
// target that is not a regular file, and Place gives a form in which two paths can be compared.
// Both make the path absolute before following its links.
QString FileBehind(const QString& path)
{
    return QFile::decodeName(
        QByteArray::fromStdString(Audio::OutputTarget::FileBehind(QFile::encodeName(path).toStdString())));
}

QString KindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return DownloadTexts::KindFolder();
    if (S_ISFIFO(mode) || S_ISSOCK(mode))
        return DownloadTexts::KindPipe();
    return DownloadTexts::KindDevice();
}

} // namespace

QString DownloadTarget::Check(const QString& chosen)
{
    QString file = FileBehind(QFileInfo(chosen).absoluteFilePath());
    // stat, unlike open, never waits for the other end of a pipe.
    struct stat status {};
    // A failing stat, as for a file that does not exist yet, lets the path through.
    if (::stat(QFile::encodeName(file).constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
        throw std::runtime_error(
            DownloadTexts::NotAFile(QDir::toNativeSeparators(chosen), KindOf(status.st_mode)).toStdString());
    }
    return file;
}

QString DownloadTarget::Place(const QString& file)
{
    const QFileInfo behind(FileBehind(QFileInfo(file).absoluteFilePath()));
    // Only the folder is made canonical, since the file may not exist: with /a linked to /b, /a/x
    // becomes /b/x. The result is empty for a missing folder, and the absolute path then serves.
    const QString folder = QFileInfo(behind.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? behind.absoluteFilePath() : QDir(folder).filePath(behind.fileName());
}

} // namespace Quintrel::VideoDownload::Core
