// SPDX-License-Identifier: MIT

#pragma once

#include "Host/Platform/SettingsBase.h"

#include <QString>

#include <map>

namespace Quintrel::AppFramework {

// Per-user settings kept in the user's configuration folder, under the application's organisation
// and name. Every write is stored at once, so nobody needs to ask for the settings to be saved. A
// write that cannot be stored never fails the caller: the value is kept for this process and
// stored again at its next write, and the user hears of it once, when storing starts failing.
class ApplicationSettingsBaseCommon : public Platform::SettingsBase {
public:
    // The file that holds the settings.
    QString FileName() const;

protected:
    ApplicationSettingsBaseCommon();

    QVariant ReadStored(const QString& key) const override;
    void WriteStored(const QString& key, const QVariant& value) override;

private:
    bool Store(const QString& key, const QVariant& value) const;
    void ReportStoreFailure() const;

    const QString organizationName;
    const QString applicationName;
    // What could not be stored, by key; an invalid value is a cleared setting.
    std::map<QString, QVariant> unstoredValues;
    bool storeFailing = false;
};

} // namespace Quintrel::AppFramework
