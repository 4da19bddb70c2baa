// SPDX-License-Identifier: MIT

#include "Host/Forms/MessageDisplay.h"

#include "tests/support/ModalDialogDriver.h"
#include "tests/support/DialogOwnerProbe.h"
#include "tests/support/WindowLeakCheck.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <stdexcept>

namespace {

using Quintrel::Windows::Forms::MessageDisplay;

// Runs the calls of MessageDisplay and compares the box each one opens with the text, caption and
// icon of its row. Each row stores its call as a function, so nothing is shown until the test body
// has activated an owner window and started the ModalDialogDriver. The driver then inspects the
// box from inside its event loop and presses OK, which lets the call return.
struct DisplayCase {
    const char* name;
    std::function<void()> show;
    QString text;
    QString caption;
    QMessageBox::Icon icon;
};

class MessageDisplayTest : public WindowLeakCheck, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(MessageDisplayTest, ShowsAModalBoxOwnedByTheActiveWindow)
{
    QWidget owner;
    owner.show();
    owner.activateWindow();
    // The calls name no owner, so the box can belong to this window only if it is active by then.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    const DisplayCase& expected = GetParam();
    ModalDialogDriver check([&owner, &expected](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), expected.text);
        EXPECT_EQ(box->textFormat(), Qt::PlainText) << "a reason or file name is never read as markup";
        EXPECT_EQ(box->windowTitle(), expected.caption);
        EXPECT_EQ(box->icon(), expected.icon);
        EXPECT_EQ(OwnerWindowOf(box), &owner);
        // The click is queued, so the box closes after this callback has returned and not while it
        // still uses the box.
        QMetaObject::invokeMethod(box->button(QMessageBox::Ok), &QAbstractButton::click, Qt::QueuedConnection);
    });

    expected.show();
    // Shows that the callback ran; a call that opened no box would otherwise pass unchecked.
    EXPECT_TRUE(check.Found());
}

// Messages carry the information icon and errors the critical one. A caption that is left out and
// one that is empty both give "VideoDownload". The thrown 42 is not a std::exception and has no
// what() text, so a general sentence is expected, while the runtime_error behind a pointer shows
// its own text.
INSTANTIATE_TEST_SUITE_P(
    MessageDisplay, MessageDisplayTest,
    ::testing::Values(
        DisplayCase{"MessageWithCaption",
                    [] { MessageDisplay::ShowMessage(QStringLiteral("Not a video page."), QStringLiteral("Address")); },
                    QStringLiteral("Not a video page."), QStringLiteral("Address"), QMessageBox::Information},
        DisplayCase{"MarkupShownAsItIs",
                    [] { MessageDisplay::ShowMessage(QStringLiteral("<b>This video is private.</b><br>")); },
                    QStringLiteral("<b>This video is private.</b><br>"), QStringLiteral("VideoDownload"),
                    QMessageBox::Information},
        DisplayCase{"UnknownError", [] { MessageDisplay::ShowError(std::make_exception_ptr(42)); },
                    QStringLiteral("An unknown error occurred. The last action may not have been completed."),
                    QStringLiteral("VideoDownload"), QMessageBox::Critical},
        DisplayCase{"ErrorFromAPointer",
                    [] { MessageDisplay::ShowError(std::make_exception_ptr(std::runtime_error("Disk full."))); },
                    QStringLiteral("Disk full."), QStringLiteral("VideoDownload"), QMessageBox::Critical},
        DisplayCase{"MessageWithoutCaption", [] { MessageDisplay::ShowMessage(QStringLiteral("Not a video page.")); },
                    QStringLiteral("Not a video page."), QStringLiteral("VideoDownload"), QMessageBox::Information},
        DisplayCase{"MessageWithEmptyCaption",
                    [] { MessageDisplay::ShowMessage(QStringLiteral("Not a video page."), QString()); },
                    QStringLiteral("Not a video page."), QStringLiteral("VideoDownload"), QMessageBox::Information},
        DisplayCase{"Error",
                    [] {
                        // The bytes are UTF-8, and the box must show them as "»Café«". The literal
                        // is split after \xBB because a hex escape takes in every hex digit that
                        // follows, and C, a and f are all hex digits.
                        MessageDisplay::ShowError(std::runtime_error("The video \xC2\xBB"
                                                                     "Caf\xC3\xA9\xC2\xAB has no stream."));
                    },
                    QStringLiteral("The video »Café« has no stream."), QStringLiteral("VideoDownload"),
                    QMessageBox::Critical}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
