// SPDX-License-Identifier: MIT

#include "CommandViewModel.h"

namespace Quintrel::AppFramework {

CommandViewModel::CommandViewModel(QObject* parent)
    : FormViewModel(parent)
{
}

ViewCommand* CommandViewModel::CreateCommand(const QString& name, ViewCommand::Action action,
                                             ViewCommand::Predicate canExecute, CommandDispatchMode dispatchMode,
                                             CommandStateUpdateMode stateUpdateMode)
{
    auto* command = new ViewCommand(name, std::move(action), std::move(canExecute), dispatchMode, this);
    // Signal to signal: a change of whichever property makes CommandManager run the predicate
    // again for buttons bound to this command. With OnDemand nothing is connected here, so a
    // property change leaves such a button as it was.
    if (stateUpdateMode == CommandStateUpdateMode::OnPropertyChanged)
        connect(this, &ObservableObject::PropertyChanged, command, &ViewCommand::CanExecuteChanged);
    return command;
}

} // namespace Quintrel::AppFramework
