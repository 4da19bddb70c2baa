#include "ResourceManager.h"

#include <QFileInfo>

#include <stdexcept>

namespace Quintrel::VideoDownload::Presentation::Properties {

ResourceManager::ResourceManager(QString root)
    : root(std::move(root))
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
    QPixmap bitmap;
    if (!path || !bitmap.load(*path))
        throw std::runtime_error("The resource table holds no picture named \"" + key.toStdString() + "\".");
    return bitmap;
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
