// SPDX-License-Identifier: MIT

#pragma once

#include "tests/support/ModalWidgetWatcher.h"

#include <QWidget>

#include <functional>
#include <memory>

// Runs an action on the next modal dialog that shows, or on each one, from inside that dialog's
// event loop, while the driver is alive: a dialog that comes up after the test that set it up is
// left alone.
class ModalDialogDriver {
public:
    enum class Dialogs { Next, Each };

    explicit ModalDialogDriver(std::function<void(QWidget*)> action, Dialogs dialogs = Dialogs::Next)
    {
        state->action = std::move(action);
        state->each = dialogs == Dialogs::Each;
        Watch(state);
    }
    ~ModalDialogDriver() { state->alive = false; }
    ModalDialogDriver(const ModalDialogDriver&) = delete;
    ModalDialogDriver& operator=(const ModalDialogDriver&) = delete;

    bool Found() const { return state->found; }

private:
    struct State {
        bool alive = true;
        bool found = false;
        bool each = false;
        std::function<void(QWidget*)> action;
    };

    static void Watch(const std::shared_ptr<State>& state)
    {
        ModalWidgetWatcher::WhenShown([state](QWidget* modal) {
            if (!state->alive)
                return;
            state->found = true;
            // Armed while this dialog is the active one, so that it waits for the one after it.
            if (state->each)
                Watch(state);
            state->action(modal);
        });
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};
