#include "AppShellForm.h"

namespace Quintrel::AppFramework {

AppShellForm::AppShellForm(const ViewModelAttribute& viewModelType, QWidget* parent)
    : ViewModelForm<FormViewModel>(viewModelType, parent)
    , shellLayout(new Windows::Forms::DockLayout(this))
{
    setAttribute(Qt::WA_QuitOnClose);
}

Windows::Forms::DockLayout* AppShellForm::ShellLayout() const
{
    return shellLayout;
}

} // namespace Quintrel::AppFramework
