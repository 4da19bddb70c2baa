// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace Quintrel::Framework {

// Opens folders in the system's file browser.
class ShellFolders {
public:
    // False when path is empty, is not an existing folder, or the platform cannot open it.
    static bool OpenFolder(const QString& path);
};

} // namespace Quintrel::Framework
