// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace Platform {

// The product's name and version, as the program declared them at start.
class Application {
public:
    static QString ProductName();
    static QString ProductVersion();
};

} // namespace Platform
