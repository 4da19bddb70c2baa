#include "ApplicationSettingsBaseCommon.h"

#include "Host/AppFramework/SettingsStoreException.h"

#include <QCoreApplication>
#include <QSettings>

namespace Quintrel::AppFramework {

namespace {

// Without an organisation Qt files the settings under "Unknown Organization" and reports every
// write as failed although it stored it; the application's own name is the better folder.
QString OrganizationFolderName()
{
    const QString organization = QCoreApplication::organizationName();
    return organization.isEmpty() ? QCoreApplication::applicationName() : organization;
}

} // namespace

ApplicationSettingsBaseCommon::ApplicationSettingsBaseCommon()
    : organizationName(OrganizationFolderName())
    , applicationName(QCoreApplication::applicationName())
{
}

QString ApplicationSettingsBaseCommon::FileName() const
{
    return QSettings(organizationName, applicationName).fileName();
}

QVariant ApplicationSettingsBaseCommon::ReadStored(const QString& key) const
{
    return QSettings(organizationName, applicationName).value(key);
}

void ApplicationSettingsBaseCommon::WriteStored(const QString& key, const QVariant& value)
{
    // A QSettings per access: its error status never clears once set, and a fresh one reads what
    // another process wrote since.
    QSettings settings(organizationName, applicationName);
    if (value.isValid())
        settings.setValue(key, value);
    else
        settings.remove(key);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw SettingsStoreException(settings.fileName());
}

} // namespace Quintrel::AppFramework
