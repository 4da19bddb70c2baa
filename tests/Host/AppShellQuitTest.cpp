// SPDX-License-Identifier: MIT

#include "Host/AppFramework/AppShellForm.h"
#include "Host/Widgets/TaskProgressWindow.h"
#include "Host/Widgets/TaskSession.h"

#include "tests/support/ApplicationQuit.h"
#include "tests/support/WindowLeakCheck.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Quintrel::AppFramework;
using Quintrel::Windows::Forms::FormClosingEventArgs;
using Quintrel::Windows::Forms::Widgets::TaskProgressWindow;
using Quintrel::Windows::Forms::Widgets::TaskSession;

// What happened, in order: "asked" when the main window's closing step ran, "cancelled" for a task.
using Log = std::vector<std::string>;

// Checks that a quit asks the main window first and that its answer decides for the task windows
// as well. The shell and the tasks write to one log, held by reference, so the order of its
// entries shows who was reached first. The fixture opens the shell with four tasks, runs the quit
// and keeps its exit code. Both tests repeat this for five rounds, tearing down and setting up by
// hand in between.
class LoggingTask : public TaskSession {
public:
    explicit LoggingTask(Log& sharedLog)
        : log(sharedLog)
    {
    }
    void Cancel() override
    {
        TaskSession::Cancel();
        log.push_back("cancelled");
    }

private:
    Log& log;
};

class MainShell : public AppShellForm {
public:
    MainShell(Log& sharedLog, bool agreeToQuit)
        : AppShellForm(ViewModelAttribute::Of<FormViewModel>())
        , log(sharedLog)
        , agree(agreeToQuit)
    {
        resize(400, 300);
    }

protected:
    void OnFormClosing(FormClosingEventArgs& e) override
    {
        log.push_back("asked");
        // Set before the base call, so that the base class already sees the answer in the event it
        // is given.
        e.Cancel = !agree;
        AppShellForm::OnFormClosing(e);
    }

private:
    Log& log;
    bool agree;
};

class AppShellQuit : public WindowLeakCheck {
protected:
    // Opens the main window with a few running tasks, each with its window owned by the main window,
    // and asks the application to quit. Qt closes windows in hash order, so several task windows
    // and fresh windows each round make a task window come first.
    void QuitWithTasksRunning(bool agree)
    {
        shell = std::make_unique<MainShell>(log, agree);
        shell->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shell.get()));
        for (int task = 0; task < 4; ++task) {
            tasks.push_back(std::make_shared<LoggingTask>(log));
            tasks.back()->AttachWindow(new TaskProgressWindow, shell.get());
        }
        exitCode = ApplicationQuit::Run();
    }

    void TearDown() override
    {
        // After an agreed quit the windows may be gone already, hence the check; after a declined
        // one they are still open and have to be dismissed. They go before the shell they were
        // attached to, and the base class has its turn last.
        for (const auto& task : tasks) {
            if (task->Window())
                task->Window()->Dismiss();
        }
        shell.reset();
        WindowLeakCheck::TearDown();
    }

    // Declared before the shell and the tasks, which hold references to it, so it is destroyed
    // after them.
    Log log;
    std::unique_ptr<MainShell> shell;
    std::vector<std::shared_ptr<LoggingTask>> tasks;
    int exitCode = -1;
};

TEST_F(AppShellQuit, DeclinedByTheMainWindowEverythingGoesOn)
{
    for (int round = 0; round < 5; ++round) {
        QuitWithTasksRunning(false);
        EXPECT_EQ(exitCode, ApplicationQuit::Declined) << "the quit went ahead";
        // A lone "asked" also proves that no task was cancelled on the way.
        EXPECT_EQ(log, Log{"asked"}) << "round " << round;
        EXPECT_TRUE(shell->isVisible());
        for (const auto& task : tasks)
            EXPECT_TRUE(task->Window() && task->Window()->isVisible());
        // Ends the round by hand. Without the clearing, the next round would find two "asked"
        // entries and eight tasks. SetUp then pairs with the next TearDown; after the last round
        // that is gtest's own call, which finds no tasks and no shell.
        TearDown();
        log.clear();
        tasks.clear();
        WindowLeakCheck::SetUp();
    }
}

TEST_F(AppShellQuit, AgreedByTheMainWindowTheRestCloseAfterIt)
{
    for (int round = 0; round < 5; ++round) {
        QuitWithTasksRunning(true);
        EXPECT_EQ(exitCode, 0);
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front(), "asked") << "round " << round;
        EXPECT_EQ(std::count(log.begin(), log.end(), "asked"), 1) << "asked once";
        // One "asked" and one "cancelled" for each of the four tasks make 5 entries, so a task
        // cancelled twice would fail here too.
        EXPECT_EQ(log.size(), 1 + tasks.size()) << "every task cancelled with its window";
        EXPECT_FALSE(shell->isVisible());
        TearDown();
        log.clear();
        tasks.clear();
        WindowLeakCheck::SetUp();
    }
}

} // namespace
