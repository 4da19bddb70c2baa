// SPDX-License-Identifier: MIT

#pragma once

#include "Host/Framework/ObservableObject.h"

#include <QPointer>
#include <QWidget>

namespace Quintrel::AppFramework {

// The view model of one window. The window's framework attaches it when it creates the window.
class FormViewModel : public Framework::ComponentModel::ObservableObject {
    Q_OBJECT
public:
    explicit FormViewModel(QObject* parent = nullptr);

    // The window this view model belongs to; null before it is attached or after the window is gone.
    QWidget* Window() const;
    void AttachWindow(QWidget* window);

    // Closes the view model's window, through its normal closing step (which may refuse).
    void Close();

private:
    QPointer<QWidget> window;
};

} // namespace Quintrel::AppFramework
