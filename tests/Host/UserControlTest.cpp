// SPDX-License-Identifier: MIT

#include "Host/Forms/Anchor.h"
#include "Host/Forms/FormBase.h"
#include "Host/Forms/UserControl.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Quintrel::Windows::Forms;

// Checks how controls follow their parent's size and how a user control scales to its font. The
// anchor tests resize a parent and compare the control's place with a worked-out rectangle. The
// user control tests use a Panel designed for a 6 by 13 font, give it a much larger font and
// compare its layout with the design values times the scale factors. Scaling has to come before
// the load step, and both happen once, at the first show.
struct AnchorCase {
    const char* name;
    AnchorStyles anchors;
    // Where the control at (20, 30, 100 × 25) in a 200 × 100 parent stands once the parent is 300 × 160.
    QRect expected;
};

class AnchorTest : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(AnchorTest, TheControlKeepsItsDistancesToTheAnchoredEdges)
{
    QWidget parent;
    parent.resize(200, 100);
    auto* control = new QWidget(&parent);
    control->setGeometry(20, 30, 100, 25);
    // The distances to hold come from the geometry at this point: left 20, top 30, right 200 - 120
    // = 80 and bottom 100 - 55 = 45. So the control is placed first and anchored afterwards.
    Anchor::Set(control, GetParam().anchors);

    parent.resize(300, 160);
    // Qt holds back the resize event of a hidden widget until it is shown, so the geometry is
    // checked after the window is exposed.
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));

    EXPECT_EQ(control->geometry(), GetParam().expected);
    EXPECT_EQ(Anchor::Of(control), GetParam().anchors);
}

// The parent grows by 100 by 60. An edge anchored on the far side alone moves the control, x 20 to
// 120 and y 30 to 90. Anchoring both sides stretches it: width 300 - 20 - 80 = 200, height 160 -
// 30 - 45 = 85.
INSTANTIATE_TEST_SUITE_P(
    Anchors, AnchorTest,
    ::testing::Values(
        AnchorCase{"TopLeft", AnchorStyle::Top | AnchorStyle::Left, QRect(20, 30, 100, 25)},
        AnchorCase{"TopLeftRight", AnchorStyle::Top | AnchorStyle::Left | AnchorStyle::Right, QRect(20, 30, 200, 25)},
        AnchorCase{"TopRight", AnchorStyle::Top | AnchorStyle::Right, QRect(120, 30, 100, 25)},
        AnchorCase{"BottomRight", AnchorStyle::Bottom | AnchorStyle::Right, QRect(120, 90, 100, 25)},
        AnchorCase{"AllEdges", AnchorStyle::Top | AnchorStyle::Bottom | AnchorStyle::Left | AnchorStyle::Right,
                   QRect(20, 30, 200, 85)}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(Anchor, AControlNeverAnchoredStaysWhereItIsPut)
{
    QWidget parent;
    auto* control = new QWidget(&parent);
    EXPECT_EQ(Anchor::Of(control), AnchorStyle::Top | AnchorStyle::Left);
}

// Like the download panel: a user control with its own font, its address box stretched and its
// paste button at the right, scaled once at its first show and then following the window.
class Panel : public UserControl {
public:
    // At the design width of 640 the address box ends at 532 and the button at 628, which leaves
    // right gaps of 108 and 12. The tests below scale these two numbers.
    Panel()
    {
        SetAutoScaleMode(AutoScaleMode::Font);
        SetAutoScaleDimensions({6, 13});
        resize(640, 200);
        address = new QLineEdit(this);
        address->setGeometry(12, 40, 520, 20);
        paste = new QPushButton(this);
        paste->setGeometry(540, 38, 88, 24);
        Anchor::Set(address, AnchorStyle::Top | AnchorStyle::Left | AnchorStyle::Right);
        Anchor::Set(paste, AnchorStyle::Top | AnchorStyle::Right);
    }

    QLineEdit* address;
    QPushButton* paste;
    int loads = 0;

protected:
    void OnLoad() override
    {
        UserControl::OnLoad();
        ++loads;
        // Font and geometry are copied during the load step, so that a test can tell whether
        // scaling had already happened by then.
        fontAtLoad = font();
        addressAtLoad = address->geometry();
    }

public:
    QFont fontAtLoad;
    QRect addressAtLoad;
};

TEST(UserControl, ScalesToAFontSetAfterConstructionThenLoadsOnce)
{
    Panel panel;
    QFont big = panel.font();
    big.setPixelSize(26);
    panel.setFont(big);
    const QFontMetricsF metrics(big);
    // The scale factors are the font's average character width and height over the design font's 6
    // and 13.
    const double sx = metrics.averageCharWidth() / 6;
    const double sy = metrics.height() / 13;
    // With a factor close to 1, scaled and unscaled positions would be the same and the checks
    // below would prove nothing.
    ASSERT_GT(sx, 1.5) << "the test font must differ clearly from the design font";

    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    EXPECT_EQ(panel.loads, 1);
    EXPECT_EQ(panel.fontAtLoad, big);
    EXPECT_EQ(panel.addressAtLoad.topLeft(), QPoint(qRound(12 * sx), qRound(40 * sy))) << "scaled before the load step";

    // The panel grows to its scaled design size, as the window it fills would make it.
    panel.resize(qRound(640 * sx), qRound(200 * sy));
    const int rightGap = qRound(108 * sx);
    // QRect::right() is x + width - 1, hence the extra 1. The tolerance of 2 pixels covers values
    // that were rounded separately.
    EXPECT_NEAR(panel.width() - panel.address->geometry().right() - 1, rightGap, 2);
    EXPECT_NEAR(panel.width() - panel.paste->geometry().right() - 1, qRound(12 * sx), 2);

    // With the same gap in a panel 100 pixels wider, the box must have grown by those 100 pixels.
    panel.resize(panel.width() + 100, panel.height());
    EXPECT_NEAR(panel.width() - panel.address->geometry().right() - 1, rightGap, 2) << "the box stretches";
    EXPECT_EQ(panel.paste->width(), qRound(88 * sx)) << "the button moves, its size stays";

    // A later show must not run the load step again.
    panel.hide();
    panel.show();
    EXPECT_EQ(panel.loads, 1);
}

// A form's scaling leaves a user control's children to the control, which scales them itself.
TEST(UserControl, InsideAScaledFormItsChildrenAreScaledOnce)
{
    FormBase form;
    QFont big = form.font();
    big.setPixelSize(26);
    form.setFont(big);
    form.SetAutoScaleMode(AutoScaleMode::Font);
    form.resize(640, 200);
    auto* panel = new Panel;
    // The panel sets no font itself; as a child it takes over the form's large one.
    panel->setParent(&form);
    panel->setGeometry(0, 0, 640, 200);
    const double sx = QFontMetricsF(big).averageCharWidth() / 6;

    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    // Scaling by both form and control would give 12 * sx * sx: with a factor of 2 that is 48
    // instead of 24.
    EXPECT_EQ(panel->address->x(), qRound(12 * sx));
    EXPECT_EQ(panel->width(), qRound(640 * sx));
    EXPECT_NEAR(panel->width() - panel->paste->geometry().right() - 1, qRound(12 * sx), 2);
}

} // namespace
