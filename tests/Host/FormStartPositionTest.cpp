// SPDX-License-Identifier: MIT

#include "Host/Forms/FormBase.h"

#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Quintrel::Windows::Forms;

// A form with a font twice the design size, so that scaling changes its size before it is placed.
class GrowingForm : public FormBase {
public:
    explicit GrowingForm(QSize designSize)
    {
        QFont big = font();
        big.setPixelSize(26);
        setFont(big);
        SetAutoScaleMode(AutoScaleMode::Font);
        SetAutoScaleDimensions({6, 13});
        // This is the size before scaling; the tests read the grown size after the form is shown.
        resize(designSize);
    }
};

TEST(FormStartPosition, CenterScreenCentresTheScaledForm)
{
    GrowingForm form({200, 120});
    form.SetStartPosition(FormStartPosition::CenterScreen);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    // A form that had not grown would be centred even if its position came from the design size.
    ASSERT_GT(form.height(), 120) << "the form must have grown before it was placed";
    const QRect area = form.screen()->availableGeometry();
    // QRect::center rounds down to whole pixels, so a width of 200 starting at 0 has its centre at
    // 99; one pixel of difference is therefore allowed.
    EXPECT_LE(std::abs(form.frameGeometry().center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(form.frameGeometry().center().y() - area.center().y()), 1);
}

TEST(FormStartPosition, AFormLargerThanTheScreenKeepsItsCornerOnIt)
{
    FormBase probe;
    const QRect area = probe.screen()->availableGeometry();
    FormBase form;
    form.SetStartPosition(FormStartPosition::CenterScreen);
    // Plain centring would put the corner about 100 pixels to the left of and above the available
    // area.
    form.resize(area.width() + 200, area.height() + 200);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    EXPECT_EQ(form.frameGeometry().topLeft(), area.topLeft());
}

TEST(FormStartPosition, ManualLeavesTheFormWhereItWasPut)
{
    GrowingForm form({200, 120});
    // No start position was set, so this also checks that Manual is the default.
    EXPECT_EQ(form.StartPosition(), FormStartPosition::Manual);
    form.move(30, 40);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(30, 40));
}

} // namespace
