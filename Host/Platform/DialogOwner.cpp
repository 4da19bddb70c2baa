// SPDX-License-Identifier: MIT

#include "DialogOwner.h"

#include <QApplication>
#include <QWindow>

namespace Platform {

DialogOwner::DialogOwner(QWidget* owner)
    : window(owner ? owner->window() : QApplication::activeWindow())
{
}

QWidget* DialogOwner::Window() const
{
    return window;
}

void DialogOwner::Place(QWidget* dialog) const
{
    // Without a parent, only application-wide modality keeps the owner from taking input.
    dialog->setWindowModality(Qt::ApplicationModal);
    if (!window)
        return;
    // A transient parent lets the window manager stack the dialog over the owner, and Qt centre it
    // there; Qt forgets it by itself when the owner's window goes.
    dialog->winId();
    window->winId();
    dialog->windowHandle()->setTransientParent(window->windowHandle());
}

} // namespace Platform
