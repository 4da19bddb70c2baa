// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QWidget>
#include <QWindow>

// The window a dialog stands in front of: the one whose native window is the dialog's transient
// parent, or null.
inline QWidget* OwnerWindowOf(const QWidget* dialog)
{
    const QWindow* handle = dialog->windowHandle();
    const QWindow* parent = handle ? handle->transientParent() : nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (parent && window->windowHandle() == parent)
            return window;
    }
    return nullptr;
}
