// SPDX-License-Identifier: MIT

#pragma once

#include "Presentation/Properties/Settings.h"

#include <QSettings>
#include <QString>

#include <optional>

namespace Quintrel::VideoDownload::Testing {

// The output folder as the settings file holds it, read past the program's settings object, so
// that a test sees what was really stored.
class SettingsTestStore {
public:
    // None when the file holds no value.
    static std::optional<QString> OutputFolder()
    {
        const QSettings file(Presentation::Properties::Settings::Default().FileName(), QSettings::IniFormat);
        const QVariant value = file.value(QStringLiteral("OutputFolder"));
        return value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt;
    }

    // Every test starts and ends with nothing stored.
    static void Clear() { Presentation::Properties::Settings::Default().SetOutputFolder(std::nullopt); }
};

} // namespace Quintrel::VideoDownload::Testing
