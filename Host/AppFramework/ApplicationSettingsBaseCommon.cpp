// SPDX-License-Identifier: MIT

#include "ApplicationSettingsBaseCommon.h"

#include "PendingNotices.h"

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
    const auto unstored = unstoredValues.find(key);
    if (unstored != unstoredValues.end())
        return unstored->second;
    return QSettings(organizationName, applicationName).value(key);
}

void ApplicationSettingsBaseCommon::WriteStored(const QString& key, const QVariant& value)
{
    if (Store(key, value)) {
        unstoredValues.erase(key);
        storeFailing = false;
        return;
    }
    unstoredValues[key] = value;
    if (!storeFailing) {
        storeFailing = true;
        ReportStoreFailure();
    }
}

bool ApplicationSettingsBaseCommon::Store(const QString& key, const QVariant& value) const
{
    // A QSettings per access: its error status never clears once set, and a fresh one reads what
    // another process wrote since.
    QSettings settings(organizationName, applicationName);
    // Writing the value that is stored already would rewrite the file for nothing, as the view
    // model does with the folder at every start.
    if (value.isValid() && settings.status() == QSettings::NoError && settings.value(key) == value)
        return true;
    if (value.isValid())
        settings.setValue(key, value);
    else
        settings.remove(key);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

void ApplicationSettingsBaseCommon::ReportStoreFailure() const
{
    PendingNotices::Post(QCoreApplication::translate("ApplicationSettingsBaseCommon",
                                                     "Your settings could not be saved to \"%1\". They are kept until "
                                                     "the program closes. Check that this file and its folder can "
                                                     "be written.")
                             .arg(FileName()));
}

} // namespace Quintrel::AppFramework
