// SPDX-License-Identifier: MIT

#include "FormViewModel.h"

namespace Quintrel::AppFramework {

FormViewModel::FormViewModel(QObject* parent)
    : ObservableObject(parent)
{
}

QWidget* FormViewModel::Window() const
{
    return window;
}

void FormViewModel::AttachWindow(QWidget* newWindow)
{
    window = newWindow;
}

void FormViewModel::Close()
{
    // The QPointer is null both before a window is attached and after it is destroyed; either way
    // nothing happens.
    if (window)
        window->close();
}

} // namespace Quintrel::AppFramework
