#pragma once

#include <QDBusConnection>
#include <QString>

namespace Quintrel::Win32 {

// Shows a file selected in the system's file browser.
class ExplorerService {
public:
    // Asks the file manager on the session bus; see the overload.
    static bool RevealFile(const QString& path);

    // Asks the freedesktop file manager on bus to show the file selected, and opens the file's
    // folder instead when the bus, the service or the call fails. Tells whether either worked.
    static bool RevealFile(const QString& path, const QDBusConnection& bus);
};

} // namespace Quintrel::Win32
