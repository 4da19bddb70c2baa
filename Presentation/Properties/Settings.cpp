#include "Settings.h"

namespace Quintrel::VideoDownload::Presentation::Properties {

namespace {
const QString outputFolderKey = QStringLiteral("OutputFolder");
const QString saveFolderKey = QStringLiteral("SaveFolder");
} // namespace

Settings::Settings()
{
    DeclareSetting(outputFolderKey, QString());
    DeclareSetting(saveFolderKey, QString());
}

Settings& Settings::Default()
{
    static Settings settings;
    static Settings& synchronized = Synchronized(settings);
    return synchronized;
}

QString Settings::OutputFolder() const
{
    return ValueAs<QString>(outputFolderKey);
}

void Settings::SetOutputFolder(const std::optional<QString>& value)
{
    SetValue(outputFolderKey, value ? QVariant(*value) : QVariant());
}

QString Settings::SaveFolder() const
{
    return ValueAs<QString>(saveFolderKey);
}

void Settings::SetSaveFolder(const std::optional<QString>& value)
{
    SetValue(saveFolderKey, value ? QVariant(*value) : QVariant());
}

} // namespace Quintrel::VideoDownload::Presentation::Properties
