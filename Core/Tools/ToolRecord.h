// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace Quintrel::VideoDownload::Core {

// What one of the program's tools is: its version, the address it came from, its SHA-256 and when
// its release page was last asked for a newer one. Kept beside the tool as NAME.json.
struct ToolRecord {
    QString Version;
    QString Origin;
    // Lower-case hexadecimal.
    QByteArray Sha256;
    QDateTime Checked;

    // None when there is no record or it does not parse.
    static std::optional<ToolRecord> Load(const QString& fileName);
    // Written beside the record's name and renamed over it; throws ToolException (Step::Disk).
    void Save(const QString& fileName) const;
};

} // namespace Quintrel::VideoDownload::Core
