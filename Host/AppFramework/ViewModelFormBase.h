// SPDX-License-Identifier: MIT

#pragma once

#include "FormViewModel.h"
#include "ViewModelAttribute.h"

#include "Host/Ribbons/RibbonFormBase.h"

#include <QPointer>

namespace Quintrel::AppFramework {

// A window with a view model. The window declares its view-model type (ViewModelAttribute); the
// view model is created and attached while the window is constructed, and belongs to the window.
class ViewModelFormBase : public Windows::Forms::Ribbons::RibbonFormBase {
    Q_OBJECT
public:
    explicit ViewModelFormBase(const ViewModelAttribute& viewModelType, QWidget* parent = nullptr);

    FormViewModel* ViewModel() const;
    // The window takes the view model over; a previous one that the window owned is deleted.
    void SetViewModel(FormViewModel* viewModel);

signals:
    void ViewModelChanged();

protected:
    // The application context's help.
    void ShowHelp() override;

private:
    QPointer<FormViewModel> viewModel;
};

} // namespace Quintrel::AppFramework
