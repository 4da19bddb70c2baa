// SPDX-License-Identifier: MIT

#pragma once

#include "Host/Shell/DesktopOpener.h"

#include <QDBusConnection>
#include <QString>

namespace Quintrel::Win32 {

// Shows a file selected in the system's file browser.
class ExplorerService {
public:
    // Asks the file manager on the session bus; see the overload.
    static void RevealFile(const QString& path, QObject* context, DesktopOpener::Outcome outcome);

    // Asks the freedesktop file manager on bus to show the file selected, and opens the file's
    // folder with the desktop's opener instead when the bus, the service or the call fails. Calls
    // outcome once, later, with whether either worked, unless context is gone by then.
    static void RevealFile(const QString& path, const QDBusConnection& bus, QObject* context,
                           DesktopOpener::Outcome outcome);
};

} // namespace Quintrel::Win32
