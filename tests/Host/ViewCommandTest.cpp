#include "Host/AppFramework/CommandViewModel.h"
#include "Host/AppFramework/CommandManager.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace Quintrel::AppFramework;
using Quintrel::AppFramework::CommandManager;

class CountingViewModel : public CommandViewModel {
public:
    ViewCommand* Make(CommandDispatchMode dispatch, CommandStateUpdateMode update)
    {
        return CreateCommand(QStringLiteral("Count"), [this] { ++runs; }, [this] { return enabled; }, dispatch, update);
    }
    void SetEnabled(bool value) { SetProperty(QStringLiteral("Enabled"), enabled, value); }

    int runs = 0;
    bool enabled = true;
};

TEST(ViewCommand, DirectCommandRunsInsideExecuteOnlyWhenItCan)
{
    CountingViewModel viewModel;
    ViewCommand* command = viewModel.Make(CommandDispatchMode::Direct, CommandStateUpdateMode::OnDemand);
    EXPECT_EQ(command->Name(), QStringLiteral("Count"));
    EXPECT_EQ(command->parent(), &viewModel) << "the view model owns its commands";

    command->Execute();
    EXPECT_EQ(viewModel.runs, 1);
    viewModel.enabled = false;
    EXPECT_FALSE(command->CanExecute());
    command->Execute();
    EXPECT_EQ(viewModel.runs, 1);
}

TEST(ViewCommand, NullPredicateMeansAlwaysRunnable)
{
    class Exposed : public CommandViewModel {
    public:
        using CommandViewModel::CreateCommand;
    } owner;
    int runs = 0;
    ViewCommand* command = owner.CreateCommand(QStringLiteral("Run"), [&runs] { ++runs; }, nullptr,
                                               CommandDispatchMode::Direct, CommandStateUpdateMode::OnDemand);
    EXPECT_TRUE(command->CanExecute());
    command->Execute();
    EXPECT_EQ(runs, 1);
}

TEST(ViewCommand, QueuedCommandRunsFromTheEventLoop)
{
    CountingViewModel viewModel;
    ViewCommand* command = viewModel.Make(CommandDispatchMode::Queued, CommandStateUpdateMode::OnDemand);
    command->Execute();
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
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FALSE(button.isEnabled());

    manager.BeginInit();
    viewModel.SetEnabled(true);
    EXPECT_FALSE(button.isEnabled()) << "no refresh while initialising";
    manager.EndInit();
    EXPECT_TRUE(button.isEnabled());
}

} // namespace
