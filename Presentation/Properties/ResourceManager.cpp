// SPDX-License-Identifier: MIT

#include "ResourceManager.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <stdexcept>

namespace Quintrel::VideoDownload::Presentation::Properties {

namespace {

// The table holds PNG and GIF pictures, under keys without a suffix.
QByteArray FormatOf(QIODevice& device)
{
    return device.peek(4) == QByteArrayLiteral("GIF8") ? QByteArrayLiteral("gif") : QByteArrayLiteral("png");
}

QImage Decoded(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Told the format, Qt reads a PNG itself; left to guess, it would first load every image
    // plugin to ask each, which the main window would pay for at every start.
    QImageReader reader(&file, FormatOf(file));
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

ResourceManager::ResourceManager(QString resourceFolder)
    : root(std::move(resourceFolder))
{
}

std::optional<QString> ResourceManager::FilePath(const QString& key, const QLocale& culture) const
{
    for (const QString& candidate : Candidates(key, culture)) {
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return std::nullopt;
}

QPixmap ResourceManager::GetBitmap(const QString& key, const QLocale& culture) const
{
    const std::optional<QString> path = FilePath(key, culture);
    QImage picture;
    if (path) {
        picture = Preloaded(*path);
        if (picture.isNull())
            picture = Decoded(*path);
    }
    if (picture.isNull())
        throw std::runtime_error("The resource table holds no picture named \"" + key.toStdString() + "\".");
    return QPixmap::fromImage(std::move(picture));
}

void ResourceManager::Preload(const QStringList& keys, const QLocale& culture)
{
    for (const QString& key : keys) {
        if (const std::optional<QString> path = FilePath(key, culture)) {
            QImage picture = Decoded(*path);
            const std::lock_guard<std::mutex> hold(preloadLock);
            preloaded[*path] = std::move(picture);
        }
    }
}

// Taken once: the first window uses each picture once, and later users decode their own.
QImage ResourceManager::Preloaded(const QString& path) const
{
    const std::lock_guard<std::mutex> hold(preloadLock);
    const auto found = preloaded.find(path);
    if (found == preloaded.end())
        return {};
    QImage picture = std::move(found->second);
    preloaded.erase(found);
    return picture;
}

QStringList ResourceManager::Candidates(const QString& key, const QLocale& culture) const
{
    QStringList candidates;
    if (culture.language() != QLocale::C) {
        const QString cultureName = culture.name().replace(QLatin1Char('_'), QLatin1Char('-'));
        const QString languageName = QLocale::languageToCode(culture.language());
        candidates << root + QLatin1Char('/') + cultureName + QLatin1Char('/') + key;
        if (languageName != cultureName)
            candidates << root + QLatin1Char('/') + languageName + QLatin1Char('/') + key;
    }
    candidates << root + QLatin1Char('/') + key;
    return candidates;
}

} // namespace Quintrel::VideoDownload::Presentation::Properties
