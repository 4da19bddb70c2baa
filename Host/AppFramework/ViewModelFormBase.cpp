// SPDX-License-Identifier: MIT

#include "ViewModelFormBase.h"

#include "AppContext.h"

namespace Quintrel::AppFramework {

// Creates the form's view model during construction and lets it be replaced later. A new one is
// parented to the form and given its window before ViewModelChanged is emitted.
ViewModelFormBase::ViewModelFormBase(const ViewModelAttribute& viewModelType, QWidget* parent)
    : RibbonFormBase(parent)
{
    SetViewModel(viewModelType.CreateViewModel().release());
}

FormViewModel* ViewModelFormBase::ViewModel() const
{
    return viewModel;
}

void ViewModelFormBase::SetViewModel(FormViewModel* newViewModel)
{
    if (newViewModel == viewModel)
        return;
    // A view model that has since been given another parent is not deleted here.
    if (viewModel && viewModel->parent() == this)
        delete viewModel;
    viewModel = newViewModel;
    if (viewModel) {
        viewModel->setParent(this);
        viewModel->AttachWindow(this);
    }
    emit ViewModelChanged();
}

void ViewModelFormBase::ShowHelp()
{
    if (AppContext* context = AppContext::Current())
        context->Help();
}

} // namespace Quintrel::AppFramework
