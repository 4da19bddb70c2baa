// SPDX-License-Identifier: MIT

#pragma once

#include <QLocale>
#include <QPixmap>
#include <QString>

#include <optional>

namespace Quintrel::VideoDownload::Presentation::Properties {

// Finds the entries of an embedded resource table by key. A culture may have its own version of
// an entry in a subfolder named after it ("de-AT", then "de"); otherwise the neutral entry is used.
class ResourceManager {
public:
    // resourceFolder: the resource folder of the table, such as ":/Resources".
    explicit ResourceManager(QString resourceFolder);

    // The embedded file that holds the entry for culture, or none when the table has no such entry.
    std::optional<QString> FilePath(const QString& key, const QLocale& culture) const;
    // Throws std::runtime_error naming the key when the table holds no picture under it.
    QPixmap GetBitmap(const QString& key, const QLocale& culture) const;

private:
    QStringList Candidates(const QString& key, const QLocale& culture) const;

    QString root;
};

} // namespace Quintrel::VideoDownload::Presentation::Properties
