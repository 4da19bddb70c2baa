// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QString>

namespace Platform {

// The product's name and version, as the program declared them at start.
class Application {
    Q_DECLARE_TR_FUNCTIONS(Application)

public:
    static QString ProductName();
    static QString ProductVersion();
    // "VideoDownload (version 1.0.0)": the one form in which the windows name the version.
    static QString NameAndVersion();
};

} // namespace Platform
