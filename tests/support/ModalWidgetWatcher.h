// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

#include <functional>

// Runs an action on the next modal widget that opens, from the event loop of the dialog that
// shows it, as a user would act on it.
class ModalWidgetWatcher {
public:
    // Waits for a modal widget other than the one active now; gives up after a generous time, as
    // the first dialog of a fresh machine can be slow, or when the test that called it ends.
    static void WhenShown(std::function<void(QWidget*)> action);
};
