#include "ViewCommand.h"

#include <QMetaObject>

namespace Quintrel::AppFramework {

ViewCommand::ViewCommand(QString name, Action action, Predicate canExecute, CommandDispatchMode dispatchMode,
                         QObject* parent)
    : QObject(parent)
    , name(std::move(name))
    , action(std::move(action))
    , canExecute(std::move(canExecute))
    , dispatchMode(dispatchMode)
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
    if (!CanExecute())
        return;
    if (dispatchMode == CommandDispatchMode::Queued)
        QMetaObject::invokeMethod(this, [this] { action(); }, Qt::QueuedConnection);
    else
        action();
}

} // namespace Quintrel::AppFramework
