// SPDX-License-Identifier: MIT

#include "Host/Forms/FormBase.h"
#include "Host/Forms/Label.h"

#include <QFontMetricsF>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Quintrel::Windows::Forms;

// Checks what font scaling does to two labels once their form is shown. Each case gives the form a
// font size; the test places the labels on a design made for 6 by 13 units and works out the
// expected factors from the font's metrics. The auto-sized label should only move, while the fixed
// one is scaled in position and size.
struct ScalingCase {
    const char* name;
    // The form's font, which sets the scaling factor; the labels keep a font of their own.
    int formPixelSize;
};

class AutoSizeLabelScaling : public ::testing::TestWithParam<ScalingCase> {};

TEST_P(AutoSizeLabelScaling, AnAutoSizedLabelMovesWithTheDesignButKeepsTheSizeOfItsText)
{
    FormBase form;
    QFont formFont = form.font();
    formFont.setPixelSize(GetParam().formPixelSize);
    form.setFont(formFont);
    form.SetAutoScaleMode(AutoScaleMode::Font);
    form.SetAutoScaleDimensions({6, 13});
    form.resize(400, 200);
    QFont labelFont = form.font();
    labelFont.setPixelSize(20);

    auto* autoSized = new Label(&form);
    autoSized->setFont(labelFont);
    autoSized->setGeometry(40, 50, 100, 20);
    autoSized->SetText(QStringLiteral("A heading in its own font"));
    autoSized->SetAutoSize(true);
    // Taken before the form is shown, so it is the size of the text alone, without scaling.
    const QSize textSize = autoSized->size();
    auto* fixed = new Label(&form);
    fixed->setFont(labelFont);
    fixed->setGeometry(40, 100, 100, 20);
    fixed->SetText(QStringLiteral("Cut to its design size"));

    const QFontMetricsF metrics(formFont);
    // A font 9 wide and 26 high would give factors 1.5 and 2: the auto-sized label moves from (40,
    // 50) to (60, 100), and the fixed one becomes 150 by 40 at (60, 200).
    const double sx = metrics.averageCharWidth() / 6;
    const double sy = metrics.height() / 13;
    ASSERT_GT(std::abs(sx - 1), 0.05) << "the form font must scale the design";

    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    EXPECT_EQ(autoSized->geometry(), QRect(QPoint(qRound(40 * sx), qRound(50 * sy)), textSize));
    EXPECT_EQ(fixed->geometry(), QRect(qRound(40 * sx), qRound(100 * sy), qRound(100 * sx), qRound(20 * sy)));
}

INSTANTIATE_TEST_SUITE_P(Forms, AutoSizeLabelScaling,
                         ::testing::Values(ScalingCase{"SmallerFont", 9}, ScalingCase{"LargerFont", 26}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
