// SPDX-License-Identifier: MIT

#include "Host/Forms/Button.h"
#include "Host/Forms/CaptionPanel.h"
#include "Host/Forms/DockLayout.h"
#include "Host/Forms/Label.h"
#include "Host/Forms/TextBox.h"

#include "tests/support/QStringPrinter.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

using namespace Quintrel::Windows::Forms;

// Drives the form controls as a user or a form would and reads back their text, size, geometry and
// painted pixels. The text box cases type and paste, and put their own text on the clipboard right
// before each paste, since the clipboard is shared by the whole application. The label cases
// compare size() with sizeHint(), some at once and some after letting the event loop run, because
// a new size may arrive only with a posted event. The button and the panel are grabbed into an
// image without being shown, and single pixels are compared.
TEST(TextBox, MaxLengthBoundsTypingAndPasting)
{
    TextBox box;
    box.setMaxLength(5);
    box.show();
    QTest::keyClicks(&box, QStringLiteral("abcdefgh"));
    EXPECT_EQ(box.text(), QStringLiteral("abcde"));

    // The box is full with its five characters, so it is emptied to give the paste room; 1234567
    // is then cut to 12345.
    box.clear();
    QApplication::clipboard()->setText(QStringLiteral("1234567"));
    box.paste();
    EXPECT_EQ(box.text(), QStringLiteral("12345"));
}

// The pasted text goes into before at cursor, and expected is the whole text afterwards. With AB,
// cursor 1 and a paste of x, line break, y, the joined text would be Ax, break, yB; everything
// from the break on goes, the old B included, which leaves Ax.
struct LineBreakCase {
    const char* name;
    QString before;
    int cursor;
    QString pasted;
    QString expected;
};

// A line break that reached the text would go on into whatever the text is used for, unseen.
TEST(TextBox, KeepsTheFirstLineOfWhatIsPastedOrSet)
{
    const LineBreakCase rows[] = {
        {"AddressAndASecondLine", QString(), 0, QStringLiteral("https://youtu.be/ID\nsecond line"),
         QStringLiteral("https://youtu.be/ID")},
        {"WindowsLineBreakInTheMiddle", QStringLiteral("AB"), 1, QStringLiteral("x\r\ny"), QStringLiteral("Ax")},
        {"TrailingLineBreak", QString(), 0, QStringLiteral("youtu.be/ID\n"), QStringLiteral("youtu.be/ID")},
        {"UnicodeLineSeparator", QString(), 0, QStringLiteral("one\u2028two"), QStringLiteral("one")},
        {"OneLineStaysWhole", QStringLiteral("a"), 1, QStringLiteral(" b c"), QStringLiteral("a b c")},
    };
    for (const LineBreakCase& row : rows) {
        SCOPED_TRACE(row.name);
        // A new box for each row, so that no text or cursor position carries over from the row
        // before.
        TextBox box;
        box.show();
        // The text has to come before the cursor: position 1 exists only once there is a character
        // to stand behind.
        box.setText(row.before);
        box.setCursorPosition(row.cursor);
        QApplication::clipboard()->setText(row.pasted);
        box.paste();
        EXPECT_EQ(box.text(), row.expected);

        // Text set by the program takes another way in than a paste, so the same string is tried
        // both ways. This replaces what the paste left in the box.
        box.setText(row.pasted);
        EXPECT_FALSE(box.text().contains(u'\n'));
        EXPECT_FALSE(box.text().contains(u'\r'));
    }
}

TEST(Label, AutoSizeMakesRoomForTheImageBesideTheText)
{
    Label label;
    label.setText(QStringLiteral("Step 1: copy the address"));
    label.SetAutoSize(true);
    // Taken before the image is set, as the width that the text needs by itself.
    const QSize textOnly = label.size();

    QPixmap image(27, 27);
    image.fill(Qt::green);
    label.SetImage(image);
    EXPECT_GE(label.width(), textOnly.width() + 27) << "the text moves right of the image";
    EXPECT_GE(label.height(), 27);
    // The indent is what pushes the text clear of the image: 27 pixels of image and a gap of 4, so
    // the text starts at 31.
    EXPECT_EQ(label.indent(), 27 + 4);
    EXPECT_EQ(label.size(), label.sizeHint()) << "a layout would give it the same room";
}

TEST(Label, AutoSizeFollowsAFontSetAfterTheText)
{
    Label label;
    label.SetAutoSize(true);
    label.setText(QStringLiteral("Step 2: download it"));
    const QSize designFont = label.size();

    QFont big = label.font();
    // pixelSize() is -1 for a font whose size was given in points, and doubling that gives no
    // usable size, so 26 is taken instead. A font of 13 pixels would become 26 by the doubling.
    big.setPixelSize(big.pixelSize() > 0 ? big.pixelSize() * 2 : 26);
    label.setFont(big);

    // Read straight after setFont, without running the event loop, so a label that was never shown
    // must already have its new size here.
    EXPECT_EQ(label.size(), label.sizeHint());
    EXPECT_GT(label.width(), designFont.width());
}

// Whatever changes what the label shows, through our members or QLabel's own, an auto-sized label
// ends as large as its content, on a form that places its controls by hand as on one with a layout.
struct LabelChange {
    // Becomes the last part of the test's name, where GoogleTest takes only letters, digits and
    // underscores and wants each name once.
    const char* name;
    std::function<void(Label&)> change;
};

// GoogleTest finds this by the argument's type and prints the name when a case fails; without it
// the message would show the bytes of the struct.
void PrintTo(const LabelChange& change, std::ostream* stream)
{
    *stream << change.name;
}

class AutoSizedLabel : public ::testing::TestWithParam<LabelChange> {};

TEST_P(AutoSizedLabel, FollowsItsContentWhateverChangesIt)
{
    QWidget form;
    form.resize(600, 200);
    // The form owns the label and deletes it, so the test holds a plain pointer. The form has no
    // layout, so nothing but the label itself can give it a new size.
    auto* label = new Label(&form);
    label->move(20, 30);
    label->setText(QStringLiteral("Step 2"));
    label->SetAutoSize(true);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Taken once the form is on screen, so that the sizing done while showing it is not mistaken
    // for an effect of the change.
    const QSize before = label->size();

    GetParam().change(*label);

    // The new size may come only with a later event, so the event loop runs until size and content
    // agree, for up to 5 seconds.
    EXPECT_TRUE(QTest::qWaitFor([label] { return label->size() == label->sizeHint(); }, 5000))
        << "size " << label->width() << "x" << label->height() << ", content " << label->sizeHint().width() << "x"
        << label->sizeHint().height();
    // Size and content also agree when the change did nothing at all; only the growth shows that
    // it took effect.
    EXPECT_GT(label->width(), before.width());
    EXPECT_EQ(label->pos(), QPoint(20, 30)) << "sizing moves nothing";
}

void SetLongerText(Label& label)
{
    label.setText(QStringLiteral("Step 2: download the video or its audio"));
}

// QLabel::setText is not virtual, so a call through the base class runs QLabel's own and passes by
// whatever Label declares under that name. The label has to notice the change by other means.
void SetLongerTextAsAQLabel(Label& label)
{
    static_cast<QLabel&>(label).setText(QStringLiteral("Step 2: download the video or its audio"));
}

// setNum puts its digits in as the label's text without the caller using setText; ten digits are
// wider than the six characters of the starting text.
void SetANumber(Label& label)
{
    label.setNum(1234567890);
}

void SetAnImage(Label& label)
{
    QPixmap image(27, 27);
    image.fill(Qt::green);
    label.SetImage(image);
}

INSTANTIATE_TEST_SUITE_P(Label, AutoSizedLabel,
                         ::testing::Values(LabelChange{"QLabelSetText", SetLongerText},
                                           LabelChange{"QLabelSetTextThroughTheBaseClass", SetLongerTextAsAQLabel},
                                           LabelChange{"QLabelSetNum", SetANumber}, LabelChange{"Image", SetAnImage}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// A label set while hidden takes its size when it is shown.
TEST(Label, AHiddenLabelTakesTheSizeOfItsNewTextWhenShown)
{
    QWidget form;
    form.resize(600, 200);
    auto* label = new Label(&form);
    label->setText(QStringLiteral("Short"));
    label->SetAutoSize(true);
    // An explicit hide() holds when the parent is shown, so form.show() leaves the label hidden.
    label->hide();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const int shortWidth = label->width();

    label->setText(QStringLiteral("A much longer text than before"));
    label->show();

    // No waiting here: show() has to leave the label at its final size.
    EXPECT_EQ(label->size(), label->sizeHint());
    EXPECT_GT(label->width(), shortWidth);
}

// A label moved to another parent keeps following its text there.
TEST(Label, FollowsItsTextInANewParent)
{
    QWidget first;
    QWidget second;
    second.resize(600, 200);
    auto* label = new Label(&first);
    label->SetAutoSize(true);
    // Qt hides a widget when its parent changes, which is why the label needs a show() of its own
    // further down.
    label->setParent(&second);
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    label->show();

    label->setText(QStringLiteral("A text set in its new parent"));

    EXPECT_TRUE(QTest::qWaitFor([label] { return label->size() == label->sizeHint(); }, 5000));
}

TEST(Label, AutoSizeOffKeepsTheSizeGiven)
{
    QWidget form;
    form.resize(600, 200);
    auto* label = new Label(&form);
    label->setGeometry(10, 10, 50, 20);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    label->setText(QStringLiteral("A text far wider than fifty pixels"));
    // Showing another child makes Qt post a layout request to the form. Delivering it at once
    // gives the label its occasion to resize, and with auto-size off it must not take it.
    auto* later = new QWidget(&form);
    later->show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    EXPECT_EQ(label->geometry(), QRect(10, 10, 50, 20));
}

TEST(DockLayout, AHiddenWidgetGivesItsRoomToTheOthers)
{
    QWidget form;
    auto* layout = new DockLayout(&form);
    auto* fill = new QWidget;
    auto* top = new QWidget;
    top->resize(100, 40);
    // The filling widget is added first and still gets only what the docked one leaves: 200 - 40 =
    // 160 pixels of height, starting at y 40.
    layout->addWidget(fill, DockStyle::Fill);
    layout->addWidget(top, DockStyle::Top);
    form.resize(300, 200);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(fill->geometry(), QRect(0, 40, 300, 160));

    top->hide();
    // Hiding a widget only posts the request for a new layout; it has to be delivered before the
    // geometry is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(fill->geometry(), QRect(0, 0, 300, 200));

    top->show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(fill->geometry(), QRect(0, 40, 300, 160));
}

// The face takes the colour whatever the desktop style, the image keeps to the left edge, and the
// text stands where it is aligned in the space beside the image.
TEST(Button, PaintsItsColourTheImageAtTheLeftAndTheTextWhereAligned)
{
    QPixmap image(16, 16);
    image.fill(Qt::blue);
    Button button;
    button.resize(200, 40);
    button.SetColor(Qt::yellow);
    button.SetImage(image);
    button.setText(QStringLiteral("WWW"));
    // Red text, blue image and yellow face can be told apart by colour alone, which the searches
    // below rely on.
    QPalette colors = button.palette();
    colors.setColor(QPalette::ButtonText, Qt::red);
    button.setPalette(colors);

    // The first and last column holding a pixel that matches; text is antialiased, so reddish counts.
    const auto columnsWhere = [](const QImage& picture, const std::function<bool(QRgb)>& matches) {
        // These starting values stand when nothing matches: first is the picture's width and last
        // is -1. That is why textRight is checked to be at least 0 before the text's position is
        // judged.
        int first = picture.width();
        int last = -1;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (matches(picture.pixel(x, y))) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        return std::pair(first, last);
    };
    const auto isImage = [](QRgb pixel) { return pixel == qRgb(0, 0, 255); };
    // The yellow face fails on its green of 255 and the blue image on its red of 0. A glyph edge
    // mixed half with the face, about (255, 128, 0), does not count either.
    const auto isText = [](QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80; };
    for (const Qt::Alignment alignment : {Qt::AlignLeft, Qt::AlignRight}) {
        SCOPED_TRACE(alignment == Qt::AlignLeft ? "left" : "right");
        button.SetTextAlignment(alignment);
        // In this format each pixel reads back with full alpha, as qRgb builds it, so the two
        // compare equal.
        const QImage picture = button.grab().toImage().convertToFormat(QImage::Format_RGB32);

        // High up in the middle, clear of the image at the left and of the line of text, so this
        // is the bare face.
        EXPECT_EQ(picture.pixel(100, 4), qRgb(255, 255, 0));
        const auto [imageLeft, imageRight] = columnsWhere(picture, isImage);
        EXPECT_LT(imageLeft, 12);
        const auto [textLeft, textRight] = columnsWhere(picture, isText);
        ASSERT_GE(textRight, 0);
        EXPECT_GT(textLeft, imageRight);
        // On the left the text begins within 20 pixels of the image; on the right it ends in the
        // last 20 of the button's 200.
        if (alignment == Qt::AlignLeft)
            EXPECT_LT(textLeft, imageRight + 20);
        else
            EXPECT_GT(textRight, 180);
    }
    EXPECT_EQ(button.Color(), QColor(Qt::yellow));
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
    // Only the top 50 rows are searched. Each exactly white pixel adds one, so blended glyph edges
    // do not count and the strokes themselves must make up the hundred.
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < picture.width(); ++x)
            white += picture.pixelColor(x, y) == QColor(Qt::white);
    EXPECT_GT(white, 100) << "caption text drawn in white in the caption band";
    // Ten pixels above the bottom and halfway across, so the corners with their radius of 8 do not
    // reach it.
    EXPECT_EQ(picture.pixelColor(150, 110), QColor(192, 211, 211)) << "content area in the panel's colour";
}

} // namespace
