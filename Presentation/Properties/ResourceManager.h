// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QString>

#include <map>
#include <mutex>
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
    // Decodes the pictures of keys ahead of their first GetBitmap, which then takes them as they
    // are. Safe on any thread, and before the application object exists: a start decodes the
    // first window's pictures beside the application object's construction.
    void Preload(const QStringList& keys, const QLocale& culture);

private:
    QStringList Candidates(const QString& key, const QLocale& culture) const;
    QImage Preloaded(const QString& path) const;

    QString root;
    mutable std::mutex preloadLock;
    mutable std::map<QString, QImage> preloaded;
};

} // namespace Quintrel::VideoDownload::Presentation::Properties
