#pragma once

#include "Host/Platform/SettingsBase.h"

#include <QString>

namespace Quintrel::AppFramework {

// Per-user settings kept in the user's configuration folder, under the application's organisation
// and name. Every write is stored at once, so nobody needs to ask for the settings to be saved.
class ApplicationSettingsBaseCommon : public Platform::SettingsBase {
public:
    // The file that holds the settings.
    QString FileName() const;

protected:
    ApplicationSettingsBaseCommon();

    QVariant ReadStored(const QString& key) const override;
    // Throws SettingsStoreException when the value cannot be stored.
    void WriteStored(const QString& key, const QVariant& value) override;

private:
    const QString organizationName;
    const QString applicationName;
};

} // namespace Quintrel::AppFramework
