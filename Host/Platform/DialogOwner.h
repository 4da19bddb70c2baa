// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>
#include <QWidget>

namespace Platform {

// Where a modal dialog belongs: the given owner's window, or the active window when none is given.
// The dialog is kept out of the owner's children and only stands in front of its window, so that
// an owner going away (a progress window that its task dismisses) never ends a wait, hides a
// message or answers a question the user has still to see.
class DialogOwner {
public:
    explicit DialogOwner(QWidget* owner);

    // The window the dialog stands in front of, if any is left.
    QWidget* Window() const;
    // Makes the dialog modal for the whole application and places it in front of the window.
    void Place(QWidget* dialog) const;

private:
    QPointer<QWidget> window;
};

} // namespace Platform
