#include "Host/Forms/Button.h"
#include "Host/Forms/CaptionPanel.h"
#include "Host/Forms/DockLayout.h"
#include "Host/Forms/Label.h"
#include "Host/Forms/TextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace Quintrel::Windows::Forms;

TEST(TextBox, MaxLengthBoundsTypingAndPasting)
{
    TextBox box;
    box.SetMaxLength(5);
    box.show();
    QTest::keyClicks(&box, QStringLiteral("abcdefgh"));
    EXPECT_EQ(box.Text(), QStringLiteral("abcde"));

    box.clear();
    QApplication::clipboard()->setText(QStringLiteral("1234567"));
    box.paste();
    EXPECT_EQ(box.Text(), QStringLiteral("12345"));
}

TEST(Label, AutoSizeMakesRoomForTheImageBesideTheText)
{
    Label label;
    label.SetText(QStringLiteral("Step 1: copy the address"));
    label.SetAutoSize(true);
    const QSize textOnly = label.size();

    QPixmap image(27, 27);
    image.fill(Qt::green);
    label.SetImage(image);
    EXPECT_GE(label.width(), textOnly.width() + 27) << "the text moves right of the image";
    EXPECT_GE(label.height(), 27);
    EXPECT_EQ(label.indent(), 27 + 4);
}

TEST(Label, AutoSizeFollowsAFontSetAfterTheText)
{
    Label label;
    label.SetAutoSize(true);
    label.SetText(QStringLiteral("Step 2: download it"));
    const QSize designFont = label.size();

    QFont big = label.font();
    big.setPixelSize(big.pixelSize() > 0 ? big.pixelSize() * 2 : 26);
    label.setFont(big);

    EXPECT_EQ(label.size(), label.sizeHint());
    EXPECT_GT(label.width(), designFont.width());
}

TEST(DockLayout, AHiddenWidgetGivesItsRoomToTheOthers)
{
    QWidget form;
    auto* layout = new DockLayout(&form);
    auto* fill = new QWidget;
    auto* top = new QWidget;
    top->resize(100, 40);
    layout->addWidget(fill, DockStyle::Fill);
    layout->addWidget(top, DockStyle::Top);
    form.resize(300, 200);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(fill->geometry(), QRect(0, 40, 300, 160));

    top->hide();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(fill->geometry(), QRect(0, 0, 300, 200));

    top->show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(fill->geometry(), QRect(0, 40, 300, 160));
}

TEST(Button, ColourAndTextAlignmentReachTheStyle)
{
    Button button;
    button.SetColor(Qt::yellow);
    button.SetTextAlignment(Qt::AlignRight);
    EXPECT_EQ(button.Color(), QColor(Qt::yellow));
    EXPECT_TRUE(button.styleSheet().contains(QStringLiteral("#ffff00")));
    EXPECT_TRUE(button.styleSheet().contains(QStringLiteral("text-align: right")));
}

TEST(CaptionPanel, DrawsItsCaptionInTheCaptionColour)
{
    CaptionPanel panel;
    panel.resize(300, 120);
    panel.SetCaption(QStringLiteral("WWWWWWWW"));
    QFont font = panel.font();
    font.setPixelSize(30);
    font.setBold(true);
    panel.SetCaptionFont(font);
    panel.SetCaptionColor(Qt::white);
    panel.SetCornerRadius(8);
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Window, QColor(192, 211, 211));
    panel.setPalette(palette);

    const QImage picture = panel.grab().toImage();
    int white = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < picture.width(); ++x)
            white += picture.pixelColor(x, y) == QColor(Qt::white);
    EXPECT_GT(white, 100) << "caption text drawn in white in the caption band";
    EXPECT_EQ(picture.pixelColor(150, 110), QColor(192, 211, 211)) << "content area in the panel's colour";
}

} // namespace
