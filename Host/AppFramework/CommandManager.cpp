// SPDX-License-Identifier: MIT

#include "CommandManager.h"

#include "ViewCommand.h"

#include "Host/Forms/ExceptionGuard.h"

#include <QAbstractButton>

namespace Quintrel::AppFramework {

CommandManager::CommandManager(QObject* parent)
    : QObject(parent)
{
}

void CommandManager::Bind(QAbstractButton* button, ViewCommand* command)
{
    bindings.append({button, command});
    // Being the receiver, the command takes this connection with it when it is destroyed.
    connect(button, &QAbstractButton::clicked, command, &ViewCommand::Execute);
    connect(command, &ViewCommand::CanExecuteChanged, button, [this, button, command] { Refresh(button, command); });
    // QObject's destructor emits destroyed when the button or command part is already gone, so the
    // pointer is only compared, never used. Dropping each pair that holds it keeps EndInit from
    // visiting a dead object.
    auto forget = [this](QObject* gone) {
        bindings.removeIf([gone](const auto& binding) { return binding.first == gone || binding.second == gone; });
    };
    connect(button, &QObject::destroyed, this, forget);
    connect(command, &QObject::destroyed, this, forget);
    // Gives the button its first state; after BeginInit this call does nothing and EndInit makes
    // up for it.
    Refresh(button, command);
}

void CommandManager::BeginInit()
{
    // A flag, not a counter: after two calls a single EndInit turns refreshing on again.
    initializing = true;
}

void CommandManager::EndInit()
{
    initializing = false;
    for (const auto& [button, command] : bindings)
        Refresh(button, command);
}

void CommandManager::Refresh(QAbstractButton* button, const ViewCommand* command)
{
    if (initializing)
        return;
    // A command whose availability cannot be told is shown as an error and not offered.
    bool canExecute = false;
    Windows::Forms::ExceptionGuard::Run([&canExecute, command] { canExecute = command->CanExecute(); },
                                        button->window());
    button->setEnabled(canExecute);
}

} // namespace Quintrel::AppFramework
