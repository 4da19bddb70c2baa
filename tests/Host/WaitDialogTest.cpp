// SPDX-License-Identifier: MIT

#include "Host/Widgets/WaitDialog.h"

#include "Host/Framework/CancellationToken.h"
#include "Host/Framework/UserCancelException.h"
#include "tests/support/ModalDialogDriver.h"
#include "tests/support/DialogOwnerProbe.h"
#include "tests/support/ProcessResources.h"
#include "tests/support/WindowLeakCheck.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using Quintrel::Framework::ComponentModel::UserCancelException;
using Quintrel::Framework::Threading::CancellationToken;
using Quintrel::VideoDownload::Testing::ProcessResources;
using Quintrel::Windows::Forms::Widgets::WaitDialog;

// Checks that a wait dialog runs work on another thread, shows a display meanwhile, and hands back
// the work's result, its exception or a cancel. WaitDialog::Run blocks the test, so a
// ModalDialogDriver has to be set up beforehand; its callback inspects or dismisses the display
// while the wait runs. A Gate keeps work from finishing until the test has seen what it needs. A
// cancel throws while the worker may still be running, so what such a worker uses must outlive the
// call. The last two tests carry this to the end of a process, one running as the child of the
// other.
const QString Caption = QStringLiteral("Looking up the video…");

// Holds a worker until the test lets it go.
class Gate {
public:
    // May be called once only: a promise throws when its value is set a second time.
    void Open() { opened.set_value(); }
    void Wait() const { released.wait(); }

private:
    std::promise<void> opened;
    // Must stay below the promise, because members are initialised in declaration order and this
    // one takes its future from it.
    std::shared_future<void> released = opened.get_future().share();
};

class LookupFailed : public std::runtime_error {
public:
    LookupFailed()
        : std::runtime_error("The video service did not answer.")
    {
    }
};

// Gives null both without a button box and with one that has no Cancel button, which is how a test
// recognises a wait that can't be cancelled.
QPushButton* CancelButton(QWidget* display)
{
    auto* buttons = display->findChild<QDialogButtonBox*>();
    return buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr;
}

void ClickCancel(QWidget* display)
{
    QPushButton* cancel = CancelButton(display);
    ASSERT_NE(cancel, nullptr);
    // Queued, so the click comes from the event loop after this callback has returned, not from
    // within it.
    QMetaObject::invokeMethod(cancel, &QPushButton::click, Qt::QueuedConnection);
}

// Waits, with a generous bound, for something another thread does.
template <typename Condition>
bool Eventually(Condition condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Asked once more, so that a condition met during the last sleep still counts. This thread
    // handles no events meanwhile, so the condition must not depend on them.
    return condition();
}

class WaitDialogTest : public WindowLeakCheck {};

TEST_F(WaitDialogTest, ReturnsTheResultComputedOnAWorkerThread)
{
    const auto result = WaitDialog::Run([] { return std::make_unique<std::thread::id>(std::this_thread::get_id()); },
                                        Caption, true);

    ASSERT_NE(result, nullptr) << "a move-only result comes back whole";
    EXPECT_NE(*result, std::this_thread::get_id());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(WaitDialogTest, PassesOnTheFunctionsExceptionAfterTheDisplayClosed)
{
    try {
        // The return type is spelled out because a body that only throws would be deduced as void.
        WaitDialog::Run([]() -> int { throw LookupFailed(); }, Caption, true);
        FAIL() << "the function's exception was swallowed";
    } catch (const LookupFailed& error) {
        EXPECT_STREQ(error.what(), "The video service did not answer.");
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the display is still open";
    }
}

TEST_F(WaitDialogTest, ShowsTheCaptionModallyOverTheActiveWindowUntilTheWorkIsDone)
{
    QWidget owner;
    owner.show();
    owner.activateWindow();
    // The display is expected to belong to the active window, so the owner has to be active before
    // the wait starts.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    auto gate = std::make_shared<Gate>();
    ModalDialogDriver check([&owner, gate](QWidget* display) {
        EXPECT_EQ(OwnerWindowOf(display), &owner);
        auto* caption = display->findChild<QLabel*>(QStringLiteral("caption"));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), Caption);
        EXPECT_NE(CancelButton(display), nullptr);
        // Opened last, so the work can't finish and close the display while it is still being
        // looked at.
        gate->Open();
    });

    const QString result = WaitDialog::Run(
        [gate] {
            gate->Wait();
            return QStringLiteral("Title");
        },
        Caption, true);

    EXPECT_TRUE(check.Found());
    EXPECT_EQ(result, QStringLiteral("Title"));
}

TEST_F(WaitDialogTest, CancelThrowsAtOnceAndTheWorkersLateResultIsDroppedSafely)
{
    // Shared with the worker, which still uses all three after Run has thrown.
    auto gate = std::make_shared<Gate>();
    auto workerDone = std::make_shared<std::atomic<bool>>(false);
    auto resultSeen = std::make_shared<std::promise<std::weak_ptr<QString>>>();
    ModalDialogDriver cancel(ClickCancel);

    EXPECT_THROW(WaitDialog::Run(
                     [gate, workerDone, resultSeen] {
                         gate->Wait();
                         auto result = std::make_shared<QString>(QStringLiteral("late"));
                         // Passes on a weak pointer, so the test can follow the result without
                         // keeping it alive.
                         resultSeen->set_value(result);
                         workerDone->store(true);
                         return result;
                     },
                     Caption, true),
                 UserCancelException);

    EXPECT_FALSE(workerDone->load()) << "the cancel waited for the worker";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    gate->Open();
    const std::weak_ptr<QString> lateResult = resultSeen->get_future().get();
    EXPECT_TRUE(Eventually([&lateResult] { return lateResult.expired(); })) << "the late result was never freed";
    QCoreApplication::processEvents();
}

// Work that runs until its token says the wait was cancelled, then takes a moment to wind down.
// It notes the thread it ran on, and when it ended.
struct WorkUntilCancelled {
    // Shared pointers let copies of the work report to the same counter, list and lock as the
    // test's own.
    std::shared_ptr<std::atomic<int>> ended;
    std::shared_ptr<std::vector<long>> threads;
    std::shared_ptr<std::mutex> mutex;
    int operator()(const CancellationToken& cancellation) const
    {
        {
            // Workers of successive rounds can overlap, as a cancel doesn't wait for them. The
            // lock is dropped before the loop, or one running work would keep the others from
            // noting their threads.
            const std::lock_guard lock(*mutex);
            threads->push_back(ProcessResources::CurrentThreadId());
        }
        while (!cancellation.IsCancellationRequested())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ++*ended;
        return 1;
    }
};

TEST_F(WaitDialogTest, CancelTellsTheWorkAndItsThreadEndsWithIt)
{
    const WorkUntilCancelled work{std::make_shared<std::atomic<int>>(0), std::make_shared<std::vector<long>>(),
                                  std::make_shared<std::mutex>()};
    constexpr int Cancels = 4;
    for (int round = 0; round < Cancels; ++round) {
        ModalDialogDriver cancel(ClickCancel);
        EXPECT_THROW(WaitDialog::Run(work, Caption, true), UserCancelException);
    }

    EXPECT_TRUE(QTest::qWaitFor([&] { return work.ended->load() == Cancels; }, 20'000))
        << work.ended->load() << " of " << Cancels << " cancelled works ended";
    // Not one thread kept for later, idle: a wait that is over leaves nothing running.
    const auto anyThreadLeft = [&] {
        const std::lock_guard lock(*work.mutex);
        return std::any_of(work.threads->begin(), work.threads->end(), ProcessResources::ThreadExists);
    };
    // Comes after the wait above, because a work notes its thread before it counts itself as
    // ended: at a count of 4 the list holds all four ids, while an empty list would pass for no
    // thread left.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !anyThreadLeft(); }, 20'000)) << "a worker thread outlived its work";
}

TEST_F(WaitDialogTest, WorkThatFinishesGetsATokenNobodyCancelled)
{
    EXPECT_FALSE(
        WaitDialog::Run([](const CancellationToken& cancellation) { return cancellation.IsCancellationRequested(); },
                        Caption, true));
}

TEST_F(WaitDialogTest, CaptionIsPlainTextEvenWhenItLooksLikeMarkup)
{
    const QString title = QStringLiteral("Looking up <b>Live &amp; Loud</b>…");
    auto gate = std::make_shared<Gate>();
    QString shown;
    ModalDialogDriver check([&shown, gate](QWidget* display) {
        auto* caption = display->findChild<QLabel*>(QStringLiteral("caption"));
        // QLabel::text() gives back the string it was set to in either format, so the accessible
        // name is read instead: as rich text the title would lose its tags and show a bare
        // ampersand.
        if (caption != nullptr)
            shown = QAccessible::queryAccessibleInterface(caption)->text(QAccessible::Name);
        // Opened even without a label, so the wait ends and the comparison below fails on the
        // empty text.
        gate->Open();
    });

    WaitDialog::Run(
        [gate] {
            gate->Wait();
            return 0;
        },
        title, true);

    EXPECT_EQ(shown, title);
}

TEST_F(WaitDialogTest, ClosingTheDisplayCountsAsCancelWhenCancellable)
{
    auto gate = std::make_shared<Gate>();
    ModalDialogDriver close(
        [](QWidget* display) { QMetaObject::invokeMethod(display, &QWidget::close, Qt::QueuedConnection); });

    EXPECT_THROW(WaitDialog::Run(
                     [gate] {
                         gate->Wait();
                         return 1;
                     },
                     Caption, true),
                 UserCancelException);

    // The cancelled worker still waits at the gate and could never end without this.
    gate->Open();
}

TEST_F(WaitDialogTest, ClosingTheDisplayIsRefusedWhenNotCancellable)
{
    auto gate = std::make_shared<Gate>();
    ModalDialogDriver refuse([gate](QWidget* display) {
        EXPECT_EQ(CancelButton(display), nullptr);
        EXPECT_FALSE(display->close());
        // Escape arrives as a key press, not as a close request, so it is tried separately.
        QTest::keyClick(display, Qt::Key_Escape);
        EXPECT_TRUE(display->isVisible()) << "the window manager or Escape closed a wait that may not be cancelled";
        gate->Open();
    });

    EXPECT_EQ(WaitDialog::Run(
                  [gate] {
                      gate->Wait();
                      return 7;
                  },
                  Caption, false),
              7);
    EXPECT_TRUE(refuse.Found());
}

// At namespace scope because std::atexit takes a plain function, which can capture nothing.
std::atomic<bool> windingDownEnded{false};

// Run only as a child process by the next test: the process ends while one cancelled worker still
// winds down and another is released only as the test ends. At the exit, after the application
// object has gone, the one that winds down must have ended.
TEST(WaitDialogExit, DISABLED_ChildCancelsAndExitsWhileWorkersRun)
{
    // Registered before the first wait: exit handlers run in reverse order, so any that the waits
    // register run before this one.
    std::atexit([] {
        if (!windingDownEnded.load()) {
            std::fputs("a cancelled worker outlived the application object\n", stdout);
            std::fflush(stdout);
            // std::exit may not be called again from an exit handler, and std::_Exit need not
            // flush, hence the flush above. The code 3 reaches the parent test, which expects 0.
            std::_Exit(3);
        }
    });
    {
        ModalDialogDriver cancel(ClickCancel);
        EXPECT_THROW(WaitDialog::Run(
                         [](const CancellationToken& cancellation) {
                             while (!cancellation.IsCancellationRequested())
                                 std::this_thread::sleep_for(std::chrono::milliseconds(1));
                             // Longer than the rest of the process takes to end.
                             std::this_thread::sleep_for(std::chrono::milliseconds(500));
                             windingDownEnded.store(true);
                             return QStringLiteral("late");
                         },
                         Caption, true),
                     UserCancelException);
    }
    auto late = std::make_shared<Gate>();
    {
        ModalDialogDriver cancel(ClickCancel);
        EXPECT_THROW(WaitDialog::Run(
                         [late] {
                             late->Wait();
                             return QStringLiteral("late");
                         },
                         Caption, true),
                     UserCancelException);
    }
    late->Open();
}

TEST(WaitDialogExit, TheProcessExitsCleanlyWhileACancelledWorkerStillRuns)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Starts this same test program again. The filter picks the one test, and the second option is
    // needed because gtest skips tests named DISABLED_.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=WaitDialogExit.DISABLED_ChildCancelsAndExitsWhileWorkersRun"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(child.readAll());

    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // An exit code of 0 isn't enough: a filter that matches no test also ends with 0, and reports
    // 0 tests passed.
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

} // namespace
