// SPDX-License-Identifier: MIT

#include "Host/Platform/MessageBox.h"

#include "tests/support/ModalWidgetWatcher.h"
#include "tests/support/DialogOwnerProbe.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/WindowLeakCheck.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using Platform::MessageBox;
using Platform::MessageBoxButtons;
using Platform::MessageBoxIcon;

// Calls the platform's MessageBox::Show and inspects the real QMessageBox while it is open. The
// watcher is registered before Show, since Show returns only after the box has closed. Its
// callback checks text, caption, icon and owner and then clicks OK; the lines after Show confirm
// that the callback ran and that nothing modal is left. The same flow runs once for each icon in
// the table.
struct IconCase {
    const char* name;
    MessageBoxIcon icon;
    QMessageBox::Icon expected;
};

void PrintTo(const IconCase& given, std::ostream* out)
{
    *out << given.name;
}

class MessageBoxTest : public WindowLeakCheck, public ::testing::WithParamInterface<IconCase> {};

TEST_P(MessageBoxTest, ShowsModallyOverTheActiveWindowUntilOkIsPressed)
{
    QWidget owner;
    owner.show();
    QApplication::setActiveWindow(&owner);
    // Show is given no owner, so the window expected to own the box must be active before the
    // call.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));

    bool seen = false;
    ModalWidgetWatcher::WhenShown([&seen, &owner](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            ADD_FAILURE() << "the modal widget is no message box";
            // The failure branches close the widget as well, because Show would not return while
            // it stays open and the failure would never be reported.
            modal->close();
            return;
        }
        seen = true;
        EXPECT_EQ(box->text(), QStringLiteral("The file is too small.\nNothing was saved."));
        EXPECT_EQ(box->windowTitle(), QStringLiteral("VideoDownload"));
        EXPECT_EQ(box->icon(), GetParam().expected);
        // In plain text the line break in the message is kept and nothing is read as markup.
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(OwnerWindowOf(box), &owner);
        EXPECT_TRUE(box->isModal());
        if (QWidget* ok = box->button(QMessageBox::Ok)) {
            QTest::mouseClick(ok, Qt::LeftButton);
        } else {
            ADD_FAILURE() << "the message box has no OK button";
            box->reject();
        }
    });

    MessageBox::Show(QStringLiteral("The file is too small.\nNothing was saved."), QStringLiteral("VideoDownload"),
                     MessageBoxButtons::OK, GetParam().icon);

    // The checks on the box sit in the callback, so without this the test would pass if no box had
    // appeared.
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Icons, MessageBoxTest,
    ::testing::Values(IconCase{"Error", MessageBoxIcon::Error, QMessageBox::Critical},
                      IconCase{"Information", MessageBoxIcon::Information, QMessageBox::Information},
                      IconCase{"None", MessageBoxIcon::None, QMessageBox::NoIcon}),
    [](const ::testing::TestParamInfo<IconCase>& paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
