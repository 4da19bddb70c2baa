// SPDX-License-Identifier: MIT

#pragma once

#include "CommandModes.h"

#include <QObject>
#include <QString>

#include <functional>

namespace Quintrel::AppFramework {

// A named action of a view model that controls can run.
class ViewCommand : public QObject {
    Q_OBJECT
public:
    using Action = std::function<void()>;
    using Predicate = std::function<bool()>;

    // A null predicate means the command can always run.
    ViewCommand(QString commandName, Action work, Predicate canRun, CommandDispatchMode dispatch, QObject* parent);

    QString Name() const;
    // Passes on what the predicate throws.
    bool CanExecute() const;
    // Runs the action when the command can run; does nothing otherwise. What the action or the
    // predicate throws is shown to the user as an error and goes no further.
    void Execute();

signals:
    void CanExecuteChanged();

private:
    QString name;
    Action action;
    Predicate canExecute;
    CommandDispatchMode dispatchMode;
};

} // namespace Quintrel::AppFramework
