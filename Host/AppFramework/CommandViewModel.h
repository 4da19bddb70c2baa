// SPDX-License-Identifier: MIT

#pragma once

#include "FormViewModel.h"
#include "ViewCommand.h"

namespace Quintrel::AppFramework {

// A view model that offers commands. The commands belong to the view model and live as long as it.
class CommandViewModel : public FormViewModel {
    Q_OBJECT
public:
    explicit CommandViewModel(QObject* parent = nullptr);

protected:
    ViewCommand* CreateCommand(const QString& name, ViewCommand::Action action, ViewCommand::Predicate canExecute,
                               CommandDispatchMode dispatchMode, CommandStateUpdateMode stateUpdateMode);
};

} // namespace Quintrel::AppFramework
