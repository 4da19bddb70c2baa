// SPDX-License-Identifier: MIT

#include "Host/AppFramework/MessageService.h"

#include "Host/Platform/Application.h"
#include "tests/support/ModalDialogDriver.h"
#include "tests/support/DialogOwnerProbe.h"
#include "tests/support/WindowLeakCheck.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

using Quintrel::AppFramework::MessageService;

// Answers the real boxes opened by MessageService::Confirm and MessageService::Error and checks
// their contents and result. The fixture first activates an owner window, then each test starts a
// ModalDialogDriver and makes the blocking call. The driver's callback turns the modal widget into
// a message box with AsBox, checks it and ends it, mostly through Press. Confirm runs as a table
// of ways to answer, and Error is tested with and without its further arguments.
QMessageBox* AsBox(QWidget* modal)
{
    auto* box = qobject_cast<QMessageBox*>(modal);
    // The fatal form cannot be used in a function that returns a value, so null is passed on and
    // each caller asserts on it.
    EXPECT_NE(box, nullptr) << "the modal window is no message box";
    return box;
}

void Press(QMessageBox* box, QMessageBox::StandardButton which)
{
    QAbstractButton* button = box->button(which);
    ASSERT_NE(button, nullptr);
    // Queued, so the box is still open while the calling callback finishes.
    QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
}

class MessageServiceTest : public WindowLeakCheck {
protected:
    void SetUp() override
    {
        WindowLeakCheck::SetUp();
        owner.show();
        owner.activateWindow();
        // The service takes no owner argument, so this window has to be active before any box is
        // opened.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    }

    QWidget owner;
};

struct ConfirmCase {
    const char* name;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*answer)(QMessageBox*);
    bool expected;
};

class Confirm : public MessageServiceTest, public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(Confirm, AnswersThroughTheRealBox)
{
    const QString question = QStringLiteral("2 downloads are still running. Close anyway?");
    ModalDialogDriver answer([this, &question](QWidget* modal) {
        QMessageBox* box = AsBox(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), question);
        EXPECT_EQ(box->windowTitle(), Platform::Application::ProductName());
        EXPECT_EQ(OwnerWindowOf(box), &owner);
        GetParam().answer(box);
    });

    EXPECT_EQ(MessageService::Confirm(question), GetParam().expected);
    EXPECT_TRUE(answer.Found());
}

// Only pressing Yes itself may give true. Enter sent to the box activates its default button, so
// the two Enter cases fail if Yes is the default. The space case fails if Yes has the initial
// focus, and Escape and closing the window must count as no.
INSTANTIATE_TEST_SUITE_P(
    MessageService, Confirm,
    ::testing::Values(
        ConfirmCase{"Yes", [](QMessageBox* box) { Press(box, QMessageBox::Yes); }, true},
        ConfirmCase{"No", [](QMessageBox* box) { Press(box, QMessageBox::No); }, false},
        ConfirmCase{"Escape", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }, false},
        // A question whose yes is costly is never answered yes by a stray key.
        ConfirmCase{"Enter", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }, false},
        ConfirmCase{"EnterOnTheKeypad",
                    [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier); }, false},
        ConfirmCase{"SpaceOnTheFocusedButton",
                    [](QMessageBox* box) {
                        // Space presses the button that has the focus, not the dialog's default,
                        // so the key must go to that widget.
                        QWidget* focused = box->focusWidget();
                        if (!focused) {
                            ADD_FAILURE() << "no button of the box has the focus";
                            // The box is closed here too, so that Confirm returns and the recorded
                            // failure is reported.
                            QMetaObject::invokeMethod(box, &QWidget::close, Qt::QueuedConnection);
                            return;
                        }
                        QTest::keyClick(focused, Qt::Key_Space);
                    },
                    false},
        ConfirmCase{"WindowClosed",
                    [](QMessageBox* box) { QMetaObject::invokeMethod(box, &QWidget::close, Qt::QueuedConnection); },
                    false}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(MessageServiceTest, ErrorShowsBothTextsAndTheObjectAsDetails)
{
    ModalDialogDriver check([](QWidget* modal) {
        QMessageBox* box = AsBox(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->text(), QStringLiteral("The output folder cannot be opened."));
        EXPECT_EQ(box->informativeText(), QStringLiteral("/music/new"));
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        // The informative text has a label of its own, found by the object name Qt gives it, so
        // its format is checked separately from that of the main text.
        const auto* informative = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
        ASSERT_NE(informative, nullptr);
        EXPECT_EQ(informative->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->detailedText(), QStringLiteral("No such folder"));
        Press(box, QMessageBox::Ok);
    });

    MessageService::Error(QStringLiteral("The output folder cannot be opened."), QStringLiteral("/music/new"),
                          QStringLiteral("No such folder"));
    // The assertions above run only inside the callback, so this shows that they were reached.
    EXPECT_TRUE(check.Found());
}

TEST_F(MessageServiceTest, ErrorWithoutTheFurtherArgumentsShowsTheTextAlone)
{
    ModalDialogDriver check([this](QWidget* modal) {
        QMessageBox* box = AsBox(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("The output folder cannot be opened."));
        // With both arguments left out, no placeholder may appear in either field.
        EXPECT_TRUE(box->informativeText().isEmpty());
        EXPECT_TRUE(box->detailedText().isEmpty());
        EXPECT_EQ(OwnerWindowOf(box), &owner);
        Press(box, QMessageBox::Ok);
    });

    MessageService::Error(QStringLiteral("The output folder cannot be opened."));
    EXPECT_TRUE(check.Found());
}

} // namespace
