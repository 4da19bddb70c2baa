// SPDX-License-Identifier: MIT

#include "ToolRecord.h"

#include "ToolException.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace Quintrel::VideoDownload::Core {

namespace {

// Reads and writes a tool's record as a small JSON object. Load turns every unusable file into no
// record, while Save throws, so a caller can treat a bad record like a missing one but learns of a
// failed write. This limit is the largest file Load reads: 65536 bytes still pass, one more does
// not.
constexpr qint64 LargestRecord = qint64{64} * 1024;

const QString VersionKey = QStringLiteral("version");
const QString OriginKey = QStringLiteral("origin");
const QString Sha256Key = QStringLiteral("sha256");
const QString CheckedKey = QStringLiteral("checked");

} // namespace

std::optional<ToolRecord> ToolRecord::Load(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || file.size() > LargestRecord)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    ToolRecord record;
    record.Version = object.value(VersionKey).toString();
    record.Origin = object.value(OriginKey).toString();
    record.Sha256 = object.value(Sha256Key).toString().toLatin1();
    record.Checked = QDateTime::fromString(object.value(CheckedKey).toString(), Qt::ISODate);
    // Only the version is required, as a record without it cannot be compared with a release.
    // Other missing keys leave empty strings or an invalid time.
    if (record.Version.isEmpty())
        return std::nullopt;
    return record;
}

void ToolRecord::Save(const QString& fileName) const
{
    const QJsonObject object{{VersionKey, Version},
                             {OriginKey, Origin},
                             {Sha256Key, QString::fromLatin1(Sha256)},
                             {CheckedKey, Checked.toUTC().toString(Qt::ISODate)}};
    // The bytes go to a temporary file that commit renames, so a failed open, a short write or a
    // failed commit leaves the old record as it was.
    QSaveFile file(fileName);
    const QByteArray bytes = QJsonDocument(object).toJson();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw ToolException(ToolException::Step::Disk,
                            QCoreApplication::translate("ToolRecord", "\"%1\" could not be written: %2")
                                .arg(fileName, file.errorString()));
}

} // namespace Quintrel::VideoDownload::Core
