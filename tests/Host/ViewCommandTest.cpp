// SPDX-License-Identifier: MIT

#include "Host/AppFramework/CommandViewModel.h"
#include "Host/AppFramework/CommandManager.h"

#include "tests/support/ModalDialogDriver.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace Quintrel::AppFramework;
using Quintrel::AppFramework::CommandManager;

// Checks when a command may run, when it does run and how bound buttons follow its availability.
// The view model creates commands whose action counts runs and whose predicate reads a flag, so
// the tests steer them by changing that flag. A change through SetEnabled goes through SetProperty
// and refreshes commands in OnPropertyChanged mode, and through CommandManager also their buttons.
// Writing the field directly announces nothing.
class CountingViewModel : public CommandViewModel {
public:
    // A command whose availability test fails while failing is set.
    ViewCommand* MakeFallible()
    {
        return CreateCommand(
            QStringLiteral("Count"), [this] { ++runs; },
            [this] {
                // Thrown before enabled is read, so while failing is set the flag's value makes no
                // difference.
                if (failing)
                    throw std::runtime_error("The output folder cannot be read.");
                return enabled;
            },
            CommandDispatchMode::Direct, CommandStateUpdateMode::OnPropertyChanged);
    }

    ViewCommand* Make(CommandDispatchMode dispatch, CommandStateUpdateMode update)
    {
        return CreateCommand(
            QStringLiteral("Count"), [this] { ++runs; }, [this] { return enabled; }, dispatch, update);
    }
    static inline const QString EnabledPropertyName = QStringLiteral("Enabled");
    void SetEnabled(bool value) { SetProperty(EnabledPropertyName, enabled, value); }

    int runs = 0;
    bool enabled = true;
    bool failing = false;
};

TEST(ViewCommand, DirectCommandRunsInsideExecuteOnlyWhenItCan)
{
    CountingViewModel viewModel;
    ViewCommand* command = viewModel.Make(CommandDispatchMode::Direct, CommandStateUpdateMode::OnDemand);
    EXPECT_EQ(command->Name(), QStringLiteral("Count"));
    EXPECT_EQ(command->parent(), &viewModel) << "the view model owns its commands";

    command->Execute();
    EXPECT_EQ(viewModel.runs, 1);
    // Set without a notification: CanExecute and Execute must ask the predicate again and not rely
    // on an earlier answer.
    viewModel.enabled = false;
    EXPECT_FALSE(command->CanExecute());
    command->Execute();
    EXPECT_EQ(viewModel.runs, 1);
}

TEST(ViewCommand, NullPredicateMeansAlwaysRunnable)
{
    // The using declaration makes CreateCommand public here, so that the test can pass a null
    // predicate itself.
    class Exposed : public CommandViewModel {
    public:
        using CommandViewModel::CreateCommand;
    } owner;
    int runs = 0;
    ViewCommand* command = owner.CreateCommand(
        QStringLiteral("Run"), [&runs] { ++runs; }, nullptr, CommandDispatchMode::Direct,
        CommandStateUpdateMode::OnDemand);
    EXPECT_TRUE(command->CanExecute());
    command->Execute();
    EXPECT_EQ(runs, 1);
}

TEST(ViewCommand, QueuedCommandRunsFromTheEventLoop)
{
    CountingViewModel viewModel;
    ViewCommand* command = viewModel.Make(CommandDispatchMode::Queued, CommandStateUpdateMode::OnDemand);
    command->Execute();
    // Execute has only queued the action; it runs once events are processed.
    EXPECT_EQ(viewModel.runs, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(viewModel.runs, 1);
}

TEST(ViewCommand, PropertyChangesRefreshBoundButtons)
{
    CountingViewModel viewModel;
    ViewCommand* command = viewModel.Make(CommandDispatchMode::Direct, CommandStateUpdateMode::OnPropertyChanged);
    QSignalSpy spy(command, &ViewCommand::CanExecuteChanged);
    QPushButton button;
    CommandManager manager;
    manager.Bind(&button, command);

    button.click();
    EXPECT_EQ(viewModel.runs, 1);
    viewModel.SetEnabled(false);
    // One property change must give exactly one signal.
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(button.isEnabled());

    // Between BeginInit and EndInit the manager leaves its buttons alone. EndInit must then catch
    // up with the change made meanwhile, or the button would stay disabled.
    manager.BeginInit();
    viewModel.SetEnabled(true);
    EXPECT_FALSE(button.isEnabled()) << "no refresh while initialising";
    manager.EndInit();
    EXPECT_TRUE(button.isEnabled());
}

// A command whose availability cannot be told is not run and not offered, and the user hears why
// each time it is asked.
TEST(ViewCommand, AvailabilityThatThrowsNeitherRunsNorOffersTheCommand)
{
    CountingViewModel viewModel;
    ViewCommand* command = viewModel.MakeFallible();
    QPushButton button;
    CommandManager manager;
    // Bound while the predicate still works, so the failure later meets a button already in use.
    manager.Bind(&button, command);
    int shown = 0;
    auto answer = [&shown](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("The output folder cannot be read."));
        ++shown;
        // The click is queued so that it reaches the box from its own event loop, after this
        // callback has returned.
        QMetaObject::invokeMethod(box->button(QMessageBox::Ok), &QAbstractButton::click, Qt::QueuedConnection);
    };

    viewModel.failing = true;
    {
        ModalDialogDriver driver(answer);
        // The change makes the command ask its predicate, which throws: this brings the first box
        // and disables the button.
        viewModel.SetEnabled(false);
    }
    EXPECT_FALSE(button.isEnabled());
    {
        ModalDialogDriver driver(answer);
        // Execute asks the predicate again, so the second box appears and the action is not run.
        command->Execute();
    }
    EXPECT_EQ(viewModel.runs, 0);
    EXPECT_EQ(shown, 2);

    viewModel.failing = false;
    // Clearing failing tells nobody; it is this property change that has the predicate asked again
    // and the button enabled.
    viewModel.SetEnabled(true);
    EXPECT_TRUE(button.isEnabled());
    button.click();
    EXPECT_EQ(viewModel.runs, 1);
}

} // namespace
