// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QWidget;

namespace Quintrel::AppFramework {

// Errors the user must hear of that may arise before the main window is on screen, or on another
// thread (a setting that could not be stored while the main window is being built), and what the
// start did that the user should know of. Each is shown through the message service once the main
// window has been shown, in front of it.
class PendingNotices {
public:
    // Any thread.
    static void Post(const QString& text);
    // Something done, not gone wrong; any thread.
    static void PostInformation(const QString& text);
    // The main window, once it is on screen: shows what waited, and from then on what comes.
    static void ShellShown(QWidget* shell);

private:
    static void Queue(const QString& text, bool isError);
    static void Deliver(const QString& text, bool isError);
    static void ShowWaiting();
};

} // namespace Quintrel::AppFramework
