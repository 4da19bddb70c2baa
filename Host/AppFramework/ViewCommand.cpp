// SPDX-License-Identifier: MIT

#include "ViewCommand.h"

#include "Host/Forms/ExceptionGuard.h"

#include <QMetaObject>

namespace Quintrel::AppFramework {

ViewCommand::ViewCommand(QString commandName, Action work, Predicate canRun, CommandDispatchMode dispatch,
                         QObject* parent)
    : QObject(parent)
    , name(std::move(commandName))
    , action(std::move(work))
    , canExecute(std::move(canRun))
    , dispatchMode(dispatch)
{
}

QString ViewCommand::Name() const
{
    return name;
}

bool ViewCommand::CanExecute() const
{
    return !canExecute || canExecute();
}

void ViewCommand::Execute()
{
    using Windows::Forms::ExceptionGuard;
    // The availability test is the view model's code too: what it throws is shown like a failure
    // of the action, and the command does not run.
    ExceptionGuard::Run([this] {
        if (!CanExecute())
            return;
        if (dispatchMode == CommandDispatchMode::Queued)
            QMetaObject::invokeMethod(
                this, [this] { ExceptionGuard::Run(action); }, Qt::QueuedConnection);
        else
            action();
    });
}

} // namespace Quintrel::AppFramework
