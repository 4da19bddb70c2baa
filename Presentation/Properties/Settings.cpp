#include "Settings.h"

namespace Quintrel::VideoDownload::Presentation::Properties {

namespace {
const QString outputFolderKey = QStringLiteral("OutputFolder");
}

Settings::Settings()
{
    DeclareSetting(outputFolderKey, QString());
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

} // namespace Quintrel::VideoDownload::Presentation::Properties
