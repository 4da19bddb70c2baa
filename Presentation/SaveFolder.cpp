// SPDX-License-Identifier: MIT

#include "SaveFolder.h"

#include "Properties/Settings.h"
#include "VideoDownloadAppContext.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace Quintrel::VideoDownload::Presentation {

namespace {

// Picks the folder a save dialog starts in and stores the one last used. Initial tests the
// candidates in order with this check, which turns down none, an empty path and anything that is
// not an existing folder. Remember writes the setting that Initial tries first.
bool IsFolder(const std::optional<QString>& path)
{
    return path && !path->isEmpty() && QFileInfo(*path).isDir();
}

} // namespace

QString SaveFolder::Initial()
{
    const Properties::Settings& settings = Properties::Settings::Default();
    for (const std::optional<QString>& folder :
         {std::optional<QString>(settings.SaveFolder()), std::optional<QString>(settings.OutputFolder()),
          VideoDownloadAppContext::DefaultOutputFolder()}) {
        if (IsFolder(folder))
            return *folder;
    }
    return QDir::homePath();
}

void SaveFolder::Remember(const QString& chosenFile)
{
    // Only the folder is kept: "/data/clips/a.mp4" stores "/data/clips".
    Properties::Settings::Default().SetSaveFolder(QFileInfo(chosenFile).absolutePath());
}

} // namespace Quintrel::VideoDownload::Presentation
