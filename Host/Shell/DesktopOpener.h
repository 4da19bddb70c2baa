// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace Quintrel::Win32 {

// Opens a file or folder with the application the desktop associates with its type, and tells
// whether anything could: the desktop's opener (xdg-open) exits with a failure when no application
// takes the type, which only its exit status shows.
class DesktopOpener {
public:
    using Outcome = std::function<void(bool opened)>;

    // Calls outcome once, later, on this thread, with whether the path was opened; not at all when
    // context is gone by then. The opener may run until the application it started ends.
    static void Open(const QString& path, QObject* context, Outcome outcome);
};

} // namespace Quintrel::Win32
