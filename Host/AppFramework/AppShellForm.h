#pragma once

#include "ViewModelForm.h"

#include "Host/Forms/DockLayout.h"

namespace Quintrel::AppFramework {

// The application's main window. Its children dock into it (typically a ribbon at the top and a
// content area filling the rest); closing it ends the application.
class AppShellForm : public ViewModelForm<FormViewModel> {
    Q_OBJECT
public:
    explicit AppShellForm(const ViewModelAttribute& viewModelType, QWidget* parent = nullptr);

protected:
    Windows::Forms::DockLayout* ShellLayout() const;

private:
    Windows::Forms::DockLayout* shellLayout;
};

} // namespace Quintrel::AppFramework
