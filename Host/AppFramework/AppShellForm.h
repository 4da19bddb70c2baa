// SPDX-License-Identifier: MIT

#pragma once

#include "ViewModelForm.h"

#include "Host/Forms/DockLayout.h"

namespace Quintrel::AppFramework {

// The application's main window. Its children dock into it (typically a ribbon at the top and a
// content area filling the rest); closing it ends the application. When the application is asked
// to quit, this window's closing step is asked before any other window closes: declining it keeps
// the application and every window running.
class AppShellForm : public ViewModelForm<FormViewModel> {
    Q_OBJECT
public:
    explicit AppShellForm(const ViewModelAttribute& viewModelType, QWidget* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    Windows::Forms::DockLayout* ShellLayout() const;

    void OnShown() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool AgreeToQuit();

    Windows::Forms::DockLayout* shellLayout;
    // Set once the closing step agreed to a quit, so that the close that follows does not ask again.
    bool closeAgreed = false;
};

} // namespace Quintrel::AppFramework
