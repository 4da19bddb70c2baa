// SPDX-License-Identifier: MIT

#include "Core/Downloads/DownloadTexts.h"
#include "Core/Sources/Classic/ClassicTexts.h"
#include "Host/Forms/MessageDisplay.h"
#include "Host/Platform/Application.h"

#include "tests/support/ModalWidgetWatcher.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/WindowLeakCheck.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

namespace {

using Quintrel::VideoDownload::Core::ClassicTexts;
using Quintrel::VideoDownload::Core::DownloadTexts;
using Quintrel::Windows::Forms::MessageDisplay;

// What a title bar needs at least besides its text: a close button and its margins.
constexpr int TitleBarButtons = 100;

// The caption and the text are functions, so the test body makes the strings when it runs, and not
// the parameter list, which gtest builds before any test starts.
struct FitCase {
    const char* name;
    std::function<QString()> caption;
    std::function<QString()> text;
};

// gtest finds this by the namespace of its argument, so it must stay beside FitCase. Without it a
// failure would print the bytes of the struct.
void PrintTo(const FitCase& given, std::ostream* out)
{
    *out << given.name;
}

// The lines of text as a label of that width wraps them.
QStringList LinesAsShown(const QString& text, const QFont& font, int width)
{
    QStringList lines;
    // QTextLayout lays out one paragraph and does not break at a line feed, so the text is split
    // first and each piece gets a layout of its own.
    for (const QString& paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph, font);
        layout.beginLayout();
        // setLineWidth decides how many characters a line takes, so it must come before the next
        // createLine, which goes on from there and gives an invalid line once the paragraph is
        // used up.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // textStart counts from the start of the paragraph, not of the whole text.
            lines << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return lines;
}

class MessageFit : public WindowLeakCheck, public ::testing::WithParamInterface<FitCase> {};

// A box as wide as its title needs, whose lines stand as they were written: an address is never
// broken after "https://", a short text never leaves the caption elided.
TEST_P(MessageFit, ShowsItsCaptionAndEveryLineWhole)
{
    const QString caption = GetParam().caption();
    const QString text = GetParam().text();
    // The checks stand in the callback, so a box that never came would let the test pass; this
    // flag makes that a failure.
    bool seen = false;
    // Set before ShowMessage, because the callback has to run before that call returns. It refers
    // to locals of the test body and must not outlive it.
    ModalWidgetWatcher::WhenShown([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // ASSERT leaves only the lambda, not the test. With another kind of widget seen stays
        // false, and the check at the end fails as well.
        ASSERT_NE(box, nullptr);
        seen = true;
        // The window system draws the title and the box cannot tell its font, so the caption is
        // measured in the bold form of the box's own font.
        QFont titleFont = box->font();
        titleFont.setBold(true);
        EXPECT_GE(box->width(), QFontMetrics(titleFont).horizontalAdvance(caption) + TitleBarButtons);
        // QMessageBox gives its text label this object name internally. It is not part of the
        // public interface, hence the check for null below.
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        const QStringList lines = LinesAsShown(text, label->font(), label->contentsRect().width());
        // An address runs up to the next blank or quotation mark, so a closing quote is not
        // counted as part of it. A text without an address skips the loop, and its case checks the
        // width alone.
        const QRegularExpression address(QStringLiteral("https?://[^\\s\"]+"));
        for (auto found = address.globalMatch(text); found.hasNext();) {
            const QString whole = found.next().captured();
            // An address wrapped over two lines is whole in neither, so no line contains it. Other
            // words may stand on the same line.
            EXPECT_TRUE(
                std::any_of(lines.begin(), lines.end(), [&whole](const QString& line) { return line.contains(whole); }))
                << "broken: " << whole.toStdString() << " in\n"
                << lines.join(u'\n').toStdString();
        }
        // This comes last, since the box and its label are read until here.
        box->button(QMessageBox::Ok)->click();
    });
    MessageDisplay::ShowMessage(text, caption);
    EXPECT_TRUE(seen);
}

INSTANTIATE_TEST_SUITE_P(Messages, MessageFit,
                         ::testing::Values(FitCase{"PrivateVideo", [] { return Platform::Application::ProductName(); },
                                                   [] { return QStringLiteral("This video is private."); }},
                                           FitCase{"LongCaptionOverAShortText",
                                                   [] { return QStringLiteral("A caption much longer than its text"); },
                                                   [] { return QStringLiteral("Done."); }},
                                           FitCase{"NoAddress", [] { return DownloadTexts::NoAddressCaption(); },
                                                   [] { return DownloadTexts::NoAddress(); }},
                                           FitCase{"NotAVideoPage", [] { return ClassicTexts::NotAVideoPageCaption(); },
                                                   [] {
                                                       return ClassicTexts::NotAVideoPage(
                                                           QStringLiteral("https://example.com/a/page"));
                                                   }}),
                         [](const ::testing::TestParamInfo<FitCase>& row) { return std::string(row.param.name); });

} // namespace
