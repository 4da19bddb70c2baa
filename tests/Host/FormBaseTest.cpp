// SPDX-License-Identifier: MIT

#include "Host/Forms/FormBase.h"

#include "tests/support/QStringPrinter.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using namespace Quintrel::Windows::Forms;

// Checks what FormBase does beyond a plain widget: scaling its size and children by the font,
// switching between an ordinary and a tool window, and reporting an accessible role. The scaling
// tests set font, size and children before the form is shown and read the geometry once it is
// exposed. The window-flag and accessibility tests never show the form.
TEST(FormBase, FontScalingGrowsUnmanagedChildrenByTheCharacterSizeRatio)
{
    FormBase form;
    QFont big = form.font();
    big.setPixelSize(26);
    form.setFont(big);
    form.SetAutoScaleMode(AutoScaleMode::Font);
    form.SetAutoScaleDimensions({6, 13});
    form.resize(300, 200);
    auto* placed = new QLabel(QStringLiteral("placed"), &form);
    placed->setGeometry(10, 20, 100, 30);

    const QFontMetricsF metrics(big);
    // The factors are the font's average width over 6 and its height over 13. With a height of 26,
    // sy is 2, so a top of 20 becomes 40 and a height of 30 becomes 60.
    const double sx = metrics.averageCharWidth() / 6;
    const double sy = metrics.height() / 13;
    // With a ratio near 1, the geometry checks below could pass without any scaling.
    ASSERT_GT(sy, 1.5) << "the test font must differ clearly from the design font";

    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(placed->geometry(), QRect(qRound(10 * sx), qRound(20 * sy), qRound(100 * sx), qRound(30 * sy)));
    EXPECT_EQ(form.size(), QSize(qRound(300 * sx), qRound(200 * sy)));

    // Scaling again at the second show would multiply the left edge twice: with sx at 2, 10 would
    // end at 40 instead of 20.
    form.hide();
    form.show();
    EXPECT_EQ(placed->x(), qRound(10 * sx)) << "scaled once, not at every show";
}

TEST(FormBase, WithoutScalingTheDesignStays)
{
    FormBase form;
    QFont big = form.font();
    big.setPixelSize(26);
    form.setFont(big);
    form.resize(300, 200);
    auto* placed = new QLabel(&form);
    placed->setGeometry(10, 20, 100, 30);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The font is as large as in the scaling test, but no scale mode is set, so the font alone
    // must not move anything.
    EXPECT_EQ(placed->geometry(), QRect(10, 20, 100, 30));
}

TEST(FormBase, ShowInTaskbarKeepsOrMakesAToolWindow)
{
    FormBase form;
    EXPECT_TRUE(form.ShowInTaskbar());
    form.SetShowInTaskbar(false);
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::Tool));
    form.SetShowInTaskbar(true);
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::Tool));
    // Qt::Tool is made of several bits, Qt::Window among them, so removing the tool type must
    // leave the window bit set.
    EXPECT_TRUE(form.isWindow());
}

// A progress window owned by the main window must stay a window of its own either way.
TEST(FormBase, AFormWithAParentStaysAWindowWhateverItsTaskbarSetting)
{
    QWidget owner;
    FormBase form(&owner);
    form.SetShowInTaskbar(false);
    EXPECT_TRUE(form.isWindow());
    EXPECT_EQ(form.windowType(), Qt::Tool);

    form.SetShowInTaskbar(true);
    EXPECT_TRUE(form.isWindow());
    EXPECT_EQ(form.windowType(), Qt::Window);
    EXPECT_EQ(form.parentWidget(), &owner);
}

TEST(FormBase, AssistiveToolsSeeAFrameUnlessTheFormSaysOtherwise)
{
    FormBase frame;
    frame.setWindowTitle(QStringLiteral("Main"));
    FormBase dialog(&frame);
    dialog.SetAccessibleRole(QAccessible::Dialog);

    QAccessibleInterface* frameInterface = QAccessible::queryAccessibleInterface(&frame);
    ASSERT_NE(frameInterface, nullptr);
    EXPECT_EQ(frameInterface->role(), QAccessible::Window);
    EXPECT_EQ(frameInterface->text(QAccessible::Name), QStringLiteral("Main"));
    QAccessibleInterface* dialogInterface = QAccessible::queryAccessibleInterface(&dialog);
    ASSERT_NE(dialogInterface, nullptr);
    EXPECT_EQ(dialogInterface->role(), QAccessible::Dialog);
}

} // namespace
