// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QAbstractButton;

namespace Quintrel::AppFramework {

class ViewCommand;

// Binds buttons to view-model commands: a click runs the command, and the button is enabled only
// while the command can run (not while its availability test throws, which is shown as an error).
// Between BeginInit and EndInit the enabled states are not refreshed.
class CommandManager : public QObject {
    Q_OBJECT
public:
    explicit CommandManager(QObject* parent = nullptr);

    void Bind(QAbstractButton* button, ViewCommand* command);

    void BeginInit();
    void EndInit();

private:
    void Refresh(QAbstractButton* button, const ViewCommand* command);

    bool initializing = false;
    QList<QPair<QAbstractButton*, ViewCommand*>> bindings;
};

} // namespace Quintrel::AppFramework
