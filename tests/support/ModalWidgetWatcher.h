// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

#include <functional>

// Runs an action on the next modal widget that opens, from the event loop of the dialog that
// shows it, as a user would act on it.
class ModalWidgetWatcher {
public:
    // Waits for a modal widget other than the one active now, until the test that called it ends:
    // a watch that gave up earlier would leave a later dialog of a slow run open for ever.
    static void WhenShown(std::function<void(QWidget*)> action);
};
