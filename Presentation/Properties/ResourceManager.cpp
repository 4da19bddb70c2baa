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
    QFile file(path.value_or(QString()));
    if (path && file.open(QIODevice::ReadOnly)) {
        // Told the format, Qt reads a PNG itself; left to guess, it would first load every image
        // plugin to ask each, which the main window would pay for at every start.
        QImageReader reader(&file, FormatOf(file));
        reader.setAutoDetectImageFormat(false);
        picture = reader.read();
    }
    if (picture.isNull())
        throw std::runtime_error("The resource table holds no picture named \"" + key.toStdString() + "\".");
    return QPixmap::fromImage(std::move(picture));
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
