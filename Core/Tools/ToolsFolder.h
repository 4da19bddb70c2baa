// SPDX-License-Identifier: MIT

#pragma once

#include "ToolRecord.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

namespace Quintrel::VideoDownload::Core {

// The folder of the program's own tools ($XDG_DATA_HOME/VideoDownload/tools, mode 0700): each tool
// as an executable file NAME with its record NAME.json beside it.
class ToolsFolder {
    Q_DECLARE_TR_FUNCTIONS(ToolsFolder)

public:
    // The user's folder.
    ToolsFolder();
    explicit ToolsFolder(QString path);

    const QString& Path() const { return path; }
    QString Tool(const QString& name) const;
    QString RecordOf(const QString& name) const;
    std::optional<ToolRecord> Record(const QString& name) const;

    // Makes the folder where it is missing and takes write and read access away from everyone but
    // the user; throws ToolException (Step::Disk) when that fails.
    void Prepare() const;

    // The tool's path when it is there and safe to run: an executable file of the user's in a
    // folder of the user's, neither writable by anybody else. A file another user could have
    // changed is never run.
    std::optional<QString> Runnable(const QString& name) const;
    static bool IsSafeToRun(const QString& file);

private:
    QString path;
};

} // namespace Quintrel::VideoDownload::Core
