// SPDX-License-Identifier: MIT

#include "Host/Widgets/TaskSession.h"

#include "Host/Widgets/TaskProgressWindow.h"
#include "RecordingTask.h"
#include "tests/support/WindowLeakCheck.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTest>

namespace {

using Quintrel::Windows::Forms::Widgets::TaskProgressWindow;

// Checks the link between a task and its progress window: what attaching sets up, how reports
// reach the widgets, and who keeps whom alive. SetUp attaches a fresh window to the task under a
// visible owner, and the tests then act on either side. The window shares ownership of the task,
// while the fixture watches the window through a pointer that clears itself on deletion. Closing
// or dismissing deletes the window later, so the tests run ProcessDeletions before they check that
// it is gone.
class TaskSessionTest : public WindowLeakCheck {
protected:
    void SetUp() override
    {
        WindowLeakCheck::SetUp();
        owner.show();
        window = new TaskProgressWindow;
        task->AttachWindow(window, &owner);
    }

    void TearDown() override
    {
        if (window)
            window->Dismiss();
        WindowLeakCheck::TearDown();
    }

    static void ProcessDeletions() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QWidget owner;
    std::shared_ptr<RecordingTask> task = std::make_shared<RecordingTask>();
    QPointer<TaskProgressWindow> window;
};

TEST_F(TaskSessionTest, AttachShowsTheWindowOwnedByOwnerAndLinksTaskAndWindow)
{
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_TRUE(window->isWindow()) << "the task window must be a window of its own, not a child control";
    // Having a parent and being a window at once makes it an owned top-level window.
    EXPECT_EQ(window->parentWidget(), &owner);
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(task->Window(), window);
    EXPECT_EQ(window->Session(), task);
}

TEST_F(TaskSessionTest, ProgressAndDetailShowInTheWindow)
{
    auto* progress = window->findChild<QProgressBar*>(QStringLiteral("progress"));
    auto* detail = window->findChild<QLabel*>(QStringLiteral("detail"));
    ASSERT_NE(progress, nullptr);
    ASSERT_NE(detail, nullptr);
    const struct {
        int reported;
        // Reports beyond the range are clamped: 130 shows as 100 and -5 as 0. The -5 comes after a
        // full bar on purpose: a QProgressBar ignores values outside its range, so without
        // clamping it would stay at 100.
        int shown;
    } cases[] = {{0, 0}, {42, 42}, {100, 100}, {130, 100}, {-5, 0}};
    for (const auto& c : cases) {
        task->ReportProgress(c.reported);
        EXPECT_EQ(progress->value(), c.shown) << "reported " << c.reported;
    }

    task->ReportDetail(QStringLiteral("12.3 MB of 45.6 MB, 2.1 MB/s, 15 s left"));
    EXPECT_EQ(detail->text(), QStringLiteral("12.3 MB of 45.6 MB, 2.1 MB/s, 15 s left"));
}

TEST_F(TaskSessionTest, DismissClosesTheWindowWithoutCancelling)
{
    task->Dismiss();
    ProcessDeletions();

    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(task->Window(), nullptr);
    EXPECT_EQ(task->cancels, 0);
    EXPECT_FALSE(task->IsCancelled());
    // Late calls from a task whose window is gone must be tolerated, including a second Dismiss.
    task->ReportProgress(50);
    task->Dismiss();
}

TEST_F(TaskSessionTest, TheWindowKeepsTheTaskAliveUntilItIsGone)
{
    const std::weak_ptr<RecordingTask> held = task;
    task.reset();
    // Flushes pending deletions first, so that a window or task already due to go would be noticed
    // here.
    ProcessDeletions();
    ASSERT_FALSE(held.expired()) << "the open window must hold its task";

    // Completes the task before the close, so that this is the normal end of a task and not a
    // cancel.
    window->Complete();
    window->close();
    ProcessDeletions();

    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(held.expired()) << "the task outlived its closed window";
}

} // namespace
