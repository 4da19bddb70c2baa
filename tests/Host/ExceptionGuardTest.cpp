// SPDX-License-Identifier: MIT

#include "Host/AppFramework/CommandManager.h"
#include "Host/AppFramework/CommandViewModel.h"
#include "Host/Forms/ExceptionGuard.h"
#include "Host/Forms/FormBase.h"
#include "Host/Forms/UserControl.h"
#include "Host/Widgets/ClipboardMonitor.h"

#include "tests/support/ModalDialogDriver.h"
#include "tests/support/WindowLeakCheck.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <stdexcept>

namespace {

using namespace Quintrel::Windows::Forms;
using Quintrel::AppFramework::CommandDispatchMode;
using Quintrel::AppFramework::CommandManager;
using Quintrel::AppFramework::CommandStateUpdateMode;
using Quintrel::AppFramework::CommandViewModel;
using Quintrel::AppFramework::ViewCommand;
using Quintrel::Windows::Forms::Widgets::ClipboardChangedEventArgs;
using Quintrel::Windows::Forms::Widgets::ClipboardMonitor;

// Throws from the places where Qt calls into the program, and expects an error box instead of an
// exception in the event loop. Each case carries a trigger that sets off one failing handler; the
// shared test puts a dialog driver in place, runs the trigger, reads the box, closes it and
// compares the text. Some boxes open inside the trigger and block it, others come only once the
// event loop runs, so the driver has to be there first and the test waits afterwards. The last
// test covers a window whose closing step throws.
const char* const Failure = "The output folder is not there any more.";
// Generous: the first box of a fresh machine is slow.
const int boxTimeoutMilliseconds = 10000;

// Not derived from std::exception, so it carries no message and only a catch-all handler gets it.
// The box then has to show a fixed sentence.
struct UnknownFailure {};

class Commands : public CommandViewModel {
public:
    // Creates the command and executes it at once. A queued action may run only after this has
    // returned, so the caller keeps the object alive until then.
    void Run(std::function<void()> action, CommandDispatchMode dispatch)
    {
        CreateCommand(QStringLiteral("Fail"), std::move(action), nullptr, dispatch, CommandStateUpdateMode::OnDemand)
            ->Execute();
    }
    // A command whose availability test throws.
    ViewCommand* Unknowable(CommandDispatchMode dispatch)
    {
        // The action is empty, so any error that appears comes from the availability test.
        return CreateCommand(
            QStringLiteral("Unknowable"), [] {}, []() -> bool { throw std::runtime_error(Failure); }, dispatch,
            CommandStateUpdateMode::OnDemand);
    }
};

class ThrowingClose : public FormBase {
protected:
    void OnFormClosing(FormClosingEventArgs& e) override
    {
        // The base class does its part first; the throw then comes from a step that has decided
        // nothing about the closing.
        FormBase::OnFormClosing(e);
        throw std::runtime_error(Failure);
    }
};

class ThrowingLoad : public UserControl {
protected:
    // Reached through show(), which is all that the case using this class calls.
    void OnLoad() override { throw std::runtime_error(Failure); }
};

// One place where Qt calls into the program's handlers, and a handler there that throws.
struct Boundary {
    const char* name;
    // Sets the handler off. It may return before the box has appeared, or only after the box was
    // closed.
    std::function<void()> trigger;
    // The full text of the box in UTF-8: the exception's own message, or the fixed sentence when
    // there is none.
    const char* expected;
};

class ExceptionGuardTest : public WindowLeakCheck, public ::testing::WithParamInterface<Boundary> {};

// Whatever escapes a handler is shown as an error and never reaches Qt's event loop.
TEST_P(ExceptionGuardTest, WhatAHandlerThrowsIsShownAsAnError)
{
    QString shown;
    // Installed before the trigger runs, because a box opened inside the trigger would otherwise
    // wait for a click that never comes.
    ModalDialogDriver read([&shown](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        shown = box->text();
        // Queued, so the box closes after this callback has returned.
        QMetaObject::invokeMethod(box->button(QMessageBox::Ok), &QAbstractButton::click, Qt::QueuedConnection);
    });

    GetParam().trigger();

    // For a box shown inside the trigger this holds at once; for the queued commands it is this
    // wait that lets the box appear.
    EXPECT_TRUE(QTest::qWaitFor([&read] { return read.Found(); }, boxTimeoutMilliseconds));
    EXPECT_EQ(shown, QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, ExceptionGuardTest,
    ::testing::Values(
        Boundary{"Command",
                 [] { Commands().Run([] { throw std::runtime_error(Failure); }, CommandDispatchMode::Direct); },
                 Failure},
        Boundary{"QueuedCommand",
                 [] {
                     // Declared here and not as a temporary, so that the command and the flag are
                     // still there when the queued action runs.
                     Commands commands;
                     bool ran = false;
                     commands.Run(
                         [&ran] {
                             // Set before the throw, as nothing after it would be reached.
                             ran = true;
                             throw std::runtime_error(Failure);
                         },
                         CommandDispatchMode::Queued);
                     EXPECT_TRUE(QTest::qWaitFor([&ran] { return ran; }, boxTimeoutMilliseconds));
                 },
                 Failure},
        Boundary{"CommandAvailability", [] { Commands().Unknowable(CommandDispatchMode::Direct)->Execute(); }, Failure},
        Boundary{"QueuedCommandAvailability", [] { Commands().Unknowable(CommandDispatchMode::Queued)->Execute(); },
                 Failure},
        Boundary{"BoundButtonRefresh",
                 [] {
                     // Destroyed in reverse order, so the manager goes before the button and the
                     // command that it has bound.
                     Commands commands;
                     QPushButton button;
                     CommandManager manager;
                     // Nothing is clicked: binding alone has to ask whether the command is
                     // available, and that question throws.
                     manager.Bind(&button, commands.Unknowable(CommandDispatchMode::Direct));
                 },
                 Failure},
        Boundary{"ButtonClick",
                 [] {
                     QPushButton button;
                     // The slot is wrapped before it is connected. Thrown bare, the exception
                     // would travel through Qt's signal code, which does not support it.
                     QObject::connect(&button, &QPushButton::clicked, &button,
                                      ExceptionGuard::Guarded([] { throw std::runtime_error(Failure); }));
                     button.click();
                 },
                 Failure},
        Boundary{"ClipboardHandler",
                 [] {
                     // The monitor is a single instance that outlives this case. A connection left
                     // in place would throw at every later clipboard change, so the handle is kept
                     // for the disconnect. As that follows directly after setText, the handler
                     // must run within that call.
                     const auto connection = QObject::connect(&ClipboardMonitor::Instance(),
                                                              &ClipboardMonitor::ClipboardChanged,
                                                              [](const ClipboardChangedEventArgs&) {
                                                                  throw UnknownFailure();
                                                              });
                     QGuiApplication::clipboard()->setText(QStringLiteral("http://youtu.be/abc"));
                     QObject::disconnect(connection);
                 },
                 "An unknown error occurred. The last action may not have been completed."},
        Boundary{"UserControlLoad",
                 [] {
                     ThrowingLoad control;
                     control.show();
                 },
                 Failure}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// A closing step that fails has not agreed: the window stays, and what it guards with it.
TEST_F(ExceptionGuardTest, AClosingStepThatThrowsKeepsTheWindowOpen)
{
    ThrowingClose form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Closing opens the error box and waits for it, so the driver that accepts the box has to
    // exist before close() is called.
    ModalDialogDriver dismiss([](QWidget* modal) { QMetaObject::invokeMethod(modal, "accept", Qt::QueuedConnection); });

    // close() returns false when the window did not accept being closed.
    EXPECT_FALSE(form.close());

    EXPECT_TRUE(dismiss.Found());
    EXPECT_TRUE(form.isVisible());
    // hide() sends no close event, so the throwing step is not run a second time on the way out.
    form.hide();
}

} // namespace
