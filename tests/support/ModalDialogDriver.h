#pragma once

#include "tests/support/ModalWidgetWatcher.h"

#include <QWidget>

#include <functional>
#include <memory>

// Runs an action on the next modal dialog that shows, from inside that dialog's event loop, while
// the driver is alive: a dialog that comes up after the test that set it up is left alone.
class ModalDialogDriver {
public:
    explicit ModalDialogDriver(std::function<void(QWidget*)> action)
    {
        ModalWidgetWatcher::WhenShown([state = state, action = std::move(action)](QWidget* modal) {
            if (!state->alive)
                return;
            state->found = true;
            action(modal);
        });
    }
    ~ModalDialogDriver() { state->alive = false; }
    ModalDialogDriver(const ModalDialogDriver&) = delete;
    ModalDialogDriver& operator=(const ModalDialogDriver&) = delete;

    bool Found() const { return state->found; }

private:
    struct State {
        bool alive = true;
        bool found = false;
    };
    std::shared_ptr<State> state = std::make_shared<State>();
};
