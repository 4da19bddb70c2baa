// SPDX-License-Identifier: MIT

#pragma once

#include "ViewModelFormBase.h"

#include "Host/Forms/BindingSource.h"
#include "CommandManager.h"

namespace Quintrel::AppFramework {

// A view-model window whose binding source is typed to TViewModel and follows the window's view
// model; commandManager binds its buttons to the view model's commands.
template <typename TViewModel>
class ViewModelForm : public ViewModelFormBase {
public:
    explicit ViewModelForm(const ViewModelAttribute& viewModelType, QWidget* parent = nullptr)
        : ViewModelFormBase(viewModelType, parent)
        , commandManager(new CommandManager(this))
        , viewModelBindingSource(new Windows::Forms::BindingSource(this))
    {
        viewModelBindingSource->SetDataSourceType<TViewModel>();
        viewModelBindingSource->SetDataSource(ViewModel());
        QObject::connect(this, &ViewModelFormBase::ViewModelChanged, viewModelBindingSource,
                         [this] { viewModelBindingSource->SetDataSource(ViewModel()); });
    }

protected:
    CommandManager* commandManager;
    Windows::Forms::BindingSource* viewModelBindingSource;
};

} // namespace Quintrel::AppFramework
