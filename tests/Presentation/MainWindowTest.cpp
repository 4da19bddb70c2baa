// SPDX-License-Identifier: MIT

#include "DownloadPanelTestDriver.h"
#include "MainWindowTestHold.h"

#include "Presentation/DownloadPanel.h"
#include "Presentation/DownloadProgressWindow.h"
#include "Presentation/DownloadTask.h"
#include "Presentation/MainViewModel.h"
#include "Presentation/MainWindow.h"

#include "Core/Tools/ToolsFolder.h"
#include "Presentation/Properties/Settings.h"
#include "Presentation/VideoDownloadAppContext.h"
#include "Presentation/VideoDownloader.h"

#include "Host/AppFramework/FormViewModel.h"
#include "Host/AppFramework/HelpWindow.h"
#include "Host/AppFramework/SingleInstance.h"
#include "Host/Forms/CaptionPanel.h"
#include "Host/Forms/DesignScaling.h"
#include "Host/Forms/Label.h"
#include "Host/Forms/TextBox.h"
#include "Host/Platform/Application.h"
#include "Host/Ribbons/Ribbon.h"
#include "tests/support/ApplicationQuit.h"
#include "tests/support/ModalDialogDriver.h"
#include "tests/support/ModalWidgetWatcher.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/VideoServiceProcess.h"
#include "tests/support/WindowLeakCheck.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollArea>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <thread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

namespace {

using namespace Quintrel::VideoDownload::Presentation;
using namespace Quintrel::VideoDownload::Testing;
using Quintrel::AppFramework::FormViewModel;
using Quintrel::AppFramework::HelpWindow;
using Quintrel::AppFramework::ViewModelFormBase;
using Quintrel::Windows::Forms::AutoScaleMode;
using Quintrel::Windows::Forms::CaptionPanel;
using Quintrel::Windows::Forms::Label;
using Quintrel::Windows::Forms::DesignScaling;
using Quintrel::Windows::Forms::Ribbons::Ribbon;

// Answers every message box that shows while it is alive with the same button, and keeps their texts.
class MessageBoxAnswerer {
public:
    // Watching starts here, so the object has to exist before the call that brings up the
    // question.
    explicit MessageBoxAnswerer(QMessageBox::StandardButton answer)
        : state(std::make_shared<State>())
    {
        state->answer = answer;
        Watch(state);
    }
    // A watch may still be pending after this; it shares the state, finds alive false and leaves
    // the dialog alone.
    ~MessageBoxAnswerer() { state->alive = false; }
    MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
    MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;

    // Also holds a placeholder for a modal widget that is no message box, so an unexpected dialog
    // shows up in a test that checks the texts.
    const QStringList& Texts() const { return state->texts; }

private:
    struct State {
        QMessageBox::StandardButton answer = QMessageBox::NoButton;
        bool alive = true;
        QStringList texts;
    };

    // Each watch serves one modal widget and then sets up the next, passing on the shared state
    // and not this object, which may be gone by then.
    static void Watch(const std::shared_ptr<State>& state)
    {
        ModalWidgetWatcher::WhenShown([state](QWidget* modal) {
            if (!state->alive)
                return;
            auto* box = qobject_cast<QMessageBox*>(modal);
            state->texts << (box ? box->text() : QStringLiteral("(no message box)"));
            // Armed again before this box closes, so that a second question is caught too.
            Watch(state);
            // A box without the wanted button, or another kind of dialog, is closed instead, so
            // that its event loop ends and the test can go on to fail. Both calls are queued to
            // run after this callback.
            QAbstractButton* button = box ? box->button(state->answer) : nullptr;
            if (button)
                QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
            else
                QMetaObject::invokeMethod(modal, &QWidget::close, Qt::QueuedConnection);
        });
    }

    std::shared_ptr<State> state;
};

// Holds the window under test. Tests either call ShowWindow or make the window themselves when
// they need it before it is shown.
class MainWindowTest : public WindowLeakCheck {
protected:
    void TearDown() override
    {
        // The window goes first, so that it no longer exists when the base's TearDown runs.
        window.reset();
        WindowLeakCheck::TearDown();
    }

    // A failed assertion in here ends this helper and not the test that called it.
    void ShowWindow()
    {
        window = std::make_unique<MainWindow>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    template <typename Control = QWidget>
    Control* Find(const char* name) const
    {
        return FindControl<Control>(window.get(), name);
    }

    // Null until the test makes it, and Find searches below it, so Find comes after that.
    std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, TheRibbonNamesTheProductAboveThePanel)
{
    ShowWindow();
    auto* ribbon = Find<Ribbon>("ribbon");
    ASSERT_EQ(ribbon->Tabs().Count(), 1);
    EXPECT_EQ(ribbon->Tabs()[0]->Title(), Platform::Application::ProductName());
    EXPECT_EQ(ribbon->Tabs()[0]->Logo().size(), QSize(200, 200));
    EXPECT_FALSE(ribbon->QuickAccessToolbar()->isVisible());

    QWidget* content = Find("contentPanel");
    auto* panel = Find<DownloadPanel>("downloadPanel");
    EXPECT_EQ(ribbon->geometry().top(), 0);
    // The content takes what the ribbon leaves: with a window 525 high and a ribbon of 100 it
    // starts at 100 and is 425 high.
    EXPECT_EQ(content->geometry(), QRect(0, ribbon->height(), window->width(), window->height() - ribbon->height()));
    EXPECT_TRUE(content->isAncestorOf(panel));
    // Mapped through the parents, since the panel need not be a direct child of the content.
    EXPECT_EQ(QRect(panel->mapTo(content, QPoint(0, 0)), panel->size()), content->rect());
    EXPECT_TRUE(window->windowTitle().startsWith(Platform::Application::ProductName()));
    EXPECT_TRUE(window->windowTitle().contains(Platform::Application::ProductVersion()))
        << window->windowTitle().toStdString();
}

TEST_F(MainWindowTest, DesignedAt656By525InFontUnitsAndCentred)
{
    window = std::make_unique<MainWindow>();
    DesignScaling scaling;
    scaling.SetMode(AutoScaleMode::Font);
    // The factor is worked out from the window itself, so the expected size follows the font of
    // the machine the test runs on.
    const QSizeF factor = scaling.Factor(window.get());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

    // With a factor of 1.25 by 1.2, for example, the window has to be 820 x 630.
    EXPECT_EQ(window->size(), QSize(qRound(656 * factor.width()), qRound(525 * factor.height())));
    // Centred along each axis where the screen has room for it.
    const QRect area = window->screen()->availableGeometry();
    // The frame is compared, not the bare window, as the title bar and borders count in what the
    // user sees as centred.
    const QRect frame = window->frameGeometry();
    if (frame.width() <= area.width()) {
        // One pixel is allowed because centres are whole numbers, and an odd difference in size
        // cannot be halved evenly.
        EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1);
    }
    if (frame.height() <= area.height()) {
        EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1);
    }
    // Holds on a small screen too: a frame larger than the area may run out at the right or
    // bottom, but its top left corner stays reachable.
    EXPECT_TRUE(area.contains(frame.topLeft()));
}

TEST_F(MainWindowTest, ThePanelGetsTheWindowsColourAndFontAfterItsOwn)
{
    window = std::make_unique<MainWindow>();
    auto* panel = Find<DownloadPanel>("downloadPanel");
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(192, 211, 211));
    // QFontInfo gives the family actually used, so this also fails when the requested font is
    // replaced by another.
    EXPECT_EQ(QFontInfo(panel->font()).family(), QString(DownloadPanel::UserInterfaceFamily));
    EXPECT_DOUBLE_EQ(panel->font().pointSizeF(), 8.25);
}

TEST_F(MainWindowTest, NothingOnThePanelIsCutShort)
{
    ShowWindow();
    auto* panel = Find<DownloadPanel>("downloadPanel");
    // The search goes through nested children, and the casts below also accept classes derived
    // from QLabel and QPushButton.
    for (const QWidget* control : panel->findChildren<QWidget*>()) {
        if (!qobject_cast<const QLabel*>(control) && !qobject_cast<const QPushButton*>(control))
            continue;
        SCOPED_TRACE(control->objectName().toStdString());
        // The size hint is the room the text needs in the font in use; a control smaller than that
        // would clip it.
        EXPECT_GE(control->width(), control->sizeHint().width());
        EXPECT_GE(control->height(), control->sizeHint().height());
        EXPECT_TRUE(panel->rect().contains(QRect(control->mapTo(panel, QPoint(0, 0)), control->size())));
    }
}

TEST_F(MainWindowTest, TheFocusStartsInTheAddressBox)
{
    ShowWindow();
    // Qt reports a focus widget only while a window of the application is active, so the window is
    // activated and waited for first.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(QApplication::focusWidget(), Find("addressBox"));
}

TEST_F(MainWindowTest, F1ShowsTheHelp)
{
    VideoDownloadAppContext context;
    ShowWindow();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    // Sent to the control that has the focus, as a real key press would be, so the test also
    // covers the key's way from there to the help.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);

    // The help is a top-level window of its own and is not found below the main window; a hidden
    // one does not count.
    const auto shownHelp = [] {
        for (QWidget* shown : QApplication::topLevelWidgets()) {
            if (qobject_cast<HelpWindow*>(shown) && shown->isVisible())
                return shown;
        }
        // The cast gives both returns of the lambda the same type, without which its return type
        // could not be deduced.
        return static_cast<QWidget*>(nullptr);
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownHelp() != nullptr; }));
    // What a new user looks for first: the keys, the menu, where files and settings go, and the
    // version in the same form as the window's title.
    const QString usage = shownHelp()->findChild<QLabel*>(QStringLiteral("usage"))->text();
    // The two paths are asked for at run time and put in native separators, so they have to appear
    // in the help just as the system writes them.
    for (const QString& named :
         {QStringLiteral("F1"), QStringLiteral("Ctrl+Q"), QStringLiteral("Escape"), QStringLiteral("Menu"),
          QStringLiteral("stream source"), QStringLiteral("cookies"), QStringLiteral("download folder"),
          QStringLiteral("tools"), QDir::toNativeSeparators(Quintrel::VideoDownload::Core::ToolsFolder().Path()),
          QDir::toNativeSeparators(Properties::Settings::Default().FileName())})
        EXPECT_TRUE(usage.contains(named)) << named.toStdString() << " is not in: " << usage.toStdString();
    EXPECT_EQ(shownHelp()->findChild<QLabel*>(QStringLiteral("heading"))->text(), window->windowTitle());
    shownHelp()->close();
}

TEST_F(MainWindowTest, AssistiveToolsSeeAFrameAndADescribedAddressBox)
{
    ShowWindow();
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), window->windowTitle());

    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Find("addressBox"));
    ASSERT_NE(box, nullptr);
    // The description has to equal the hint shown on screen, so a change to the hint's wording
    // must reach both.
    EXPECT_EQ(box->text(QAccessible::Description), Find<QLabel>("hintLabel")->text());
}

// WCAG 2: the relative luminance of a colour and the contrast ratio of two.
double Luminance(const QColor& color)
{
    // Undoes the gamma curve of a channel from 0 to 1: half intensity, 0.5, comes out at about
    // 0.214.
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

double Contrast(const QColor& one, const QColor& other)
{
    const double first = Luminance(one);
    const double second = Luminance(other);
    // The lighter colour goes on top whichever argument it is, so the order does not matter. Equal
    // colours give 1, black and white 1.05 / 0.05 = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The contrast of the text in an area: between its most common colour, the background, and the
// pixel that stands out most from it, the text's own colour (the rest is antialiasing).
double TextContrast(const QImage& picture, const QRect& area)
{
    // Counts the pixels of each colour. The area must not be empty, as the most common colour is
    // then taken from the map without a check, and it must lie within the picture. Both bounds are
    // inclusive, as QRect's bottom and right are.
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[picture.pixel(x, y)];
    const QColor background(
        std::max_element(counts.begin(), counts.end(), [](auto a, auto b) { return a.second < b.second; })->first);
    // Starts at the lowest ratio there is, so an area of one colour, with no text to be seen,
    // gives 1 and fails the test.
    double strongest = 1;
    for (const auto& [pixel, count] : counts)
        strongest = std::max(strongest, Contrast(background, QColor(pixel)));
    return strongest;
}

// Near-white text on dark grey, about 12 to 1 against its own background. On the panel's fixed
// 192, 211, 211 the same text reaches only about 1.4 to 1, so a control that takes its text colour
// from the theme but not its background is caught.
QPalette DarkTheme()
{
    QPalette dark;
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::Base, QPalette::AlternateBase})
        dark.setColor(role, QColor(45, 45, 48));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::BrightText})
        dark.setColor(role, QColor(240, 240, 240));
    dark.setColor(QPalette::Highlight, QColor(60, 120, 200));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

struct ThemeCase {
    const char* name;
    // A function instead of a palette, so that the palette is made in SetUp and not when the cases
    // are registered, which can be before there is an application.
    QPalette (*palette)();
};

class UnderEveryTheme : public MainWindowTest, public ::testing::WithParamInterface<ThemeCase> {
protected:
    void SetUp() override
    {
        // The palette is set before the test makes its window, so the window is built under the
        // theme as it would be on a user's desktop.
        MainWindowTest::SetUp();
        QApplication::setPalette(GetParam().palette());
    }
    void TearDown() override
    {
        // The window is destroyed before the palette goes back, so it does not have to go through
        // another change of theme.
        MainWindowTest::TearDown();
        QApplication::setPalette(original);
    }

    // Taken when the fixture is constructed, which is before SetUp replaces the application's
    // palette.
    const QPalette original = QApplication::palette();
};

// Each control that the panel draws in a colour of its own, with the part that holds its text
// (beside a picture, inside the frame).
TEST_P(UnderEveryTheme, EveryTextOnAFixedColourIsReadable)
{
    ShowWindow();
    // One picture of the whole window serves for each row below. The fixed pixel format makes
    // equal colours compare equal when they are counted.
    const QImage picture = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto areaOf = [this](const char* name, const std::function<QRect(QWidget*)>& textPart) {
        // The part is given in the control's coordinates and moved to the window's, which are
        // those of the picture. A name that is not found gives an empty area, which the assertion
        // in the loop reports.
        QWidget* control = Find(name);
        return control ? textPart(control).translated(control->mapTo(window.get(), QPoint(0, 0))) : QRect();
    };
    const auto besideImage = [](QWidget* control) {
        // The picture and a gap of 2 are left out, because a strong colour in it would pass for
        // the text and hide a poor contrast.
        const int image = static_cast<Label*>(control)->Image().width() + 2;
        return control->rect().adjusted(image, 0, 0, 0);
    };
    const auto whole = [](QWidget* control) { return control->rect(); };
    const auto buttonText = [](QWidget* control) {
        const auto* button = static_cast<QPushButton*>(control);
        // Leaves out the frame and the icon: with an icon 16 wide the text part starts 30 from the
        // left and 4 from the other edges.
        return control->rect().adjusted(12 + button->iconSize().width() + 2, 4, -4, -4);
    };
    const auto caption = [](QWidget* control) {
        // The band above the content is a little taller than a line of the caption's font.
        const int line = QFontMetrics(static_cast<CaptionPanel*>(control)->CaptionFont()).height();
        // The left half of the band is taken, one line high from 2 below the top edge, so that the
        // content under it does not mix in.
        return QRect(0, 2, control->width() / 2, line);
    };
    // Pairs each control with the function that cuts out its text. The functions cast without a
    // check, so besideImage is only for a Label, buttonText for a QPushButton and caption for a
    // CaptionPanel.
    const std::pair<const char*, std::function<QRect(QWidget*)>> rows[] = {
        {"captionPanel", caption},   {"stepOneLabel", besideImage}, {"hintLabel", whole},
        {"pasteButton", buttonText}, {"stepTwoLabel", besideImage}, {"videoButton", buttonText},
        {"audioButton", buttonText},
    };
    for (const auto& [name, textPart] : rows) {
        SCOPED_TRACE(name);
        const QRect area = areaOf(name, textPart);
        ASSERT_FALSE(area.isEmpty());
        // 4.5 to 1 is the least contrast WCAG asks for text of normal size at level AA.
        EXPECT_GE(TextContrast(picture, area), 4.5);
    }
}

// The names become part of the test names, so they have to differ and be made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(MainWindow, UnderEveryTheme,
                         ::testing::Values(ThemeCase{"Dark", DarkTheme},
                                           ThemeCase{"Default", [] { return QApplication::palette(); }}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// However small the user makes the window, every control stays whole and clear of the others, and
// inside the window, where the working area may have to be scrolled to it.
TEST_F(MainWindowTest, ShrunkAsFarAsItGoesEveryControlStaysVisible)
{
    ShowWindow();
    auto* panel = Find<DownloadPanel>("downloadPanel");
    auto* scroller = Find<QScrollArea>("contentScroller");
    // Kept from before the first resize, so that the last two cases shrink one direction only and
    // leave the other as designed.
    const QSize designed = window->size();
    for (const QSize asked :
         {QSize(380, 300), QSize(1, 1), QSize(380, designed.height()), QSize(designed.width(), 300)}) {
        SCOPED_TRACE(testing::Message() << asked.width() << " x " << asked.height());
        // A request below the minimum, such as 1 x 1, ends at the smallest size the window allows,
        // which is the size to be tested.
        window->resize(asked);
        QCoreApplication::processEvents();
        // Starts empty for each size, as places from another layout would give false overlaps.
        QList<QPair<QString, QRect>> places;
        for (QWidget* control : panel->findChildren<QWidget*>()) {
            // Widgets placed directly on the panel are passed over, since a container compared
            // with a control inside it would count as an overlap. Hidden controls take no room and
            // are skipped too.
            if (!control->isVisibleTo(window.get()) || control->parentWidget() == panel)
                continue;
            scroller->ensureWidgetVisible(control, 0, 0);
            // Measured in the window after scrolling, to show that the control can be brought
            // fully into view.
            const QRect shown(control->mapTo(window.get(), QPoint(0, 0)), control->size());
            EXPECT_TRUE(window->rect().contains(shown)) << control->objectName().toStdString();
            // Measured in the panel, whose coordinates do not move as it scrolls. Window
            // coordinates taken after different scrolls could make separate controls seem to
            // overlap.
            const QRect place(control->mapTo(panel, QPoint(0, 0)), control->size());
            EXPECT_GE(control->width(), control->minimumSizeHint().width()) << control->objectName().toStdString();
            for (const auto& [other, otherPlace] : places)
                EXPECT_FALSE(place.intersects(otherPlace))
                    << control->objectName().toStdString() << " on " << other.toStdString();
            // Added after the comparison, so that a control is not compared with itself and each
            // pair is looked at once.
            places.append({control->objectName(), place});
        }
    }
}

TEST_F(MainWindowTest, BringToFrontRaisesTheWindowAlsoFromMinimised)
{
    ShowWindow();
    // Another window takes the activation first, so that the check at the end cannot pass just
    // because the main window was active from the start.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window->showMinimized();

    window->BringToFront();

    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_FALSE(window->isMinimized());
}

// An address given on the command line is in the box, ready to start, whether the program starts
// with it or a later start hands it over to the running window.
TEST_F(MainWindowTest, AnAddressAStartWasGivenGoesIntoTheBox)
{
    ShowWindow();
    // The leading space and the second line are there to be dropped: only the trimmed first line
    // may reach the box.
    window->TakeStartRequest({QStringLiteral(" https://youtu.be/first\nsecond line")});
    EXPECT_EQ(Find<Quintrel::Windows::Forms::TextBox>("addressBox")->text(), QStringLiteral("https://youtu.be/first"));
    EXPECT_EQ(QApplication::focusWidget(), Find("addressBox"));

    window->TakeStartRequest({});
    EXPECT_EQ(Find<Quintrel::Windows::Forms::TextBox>("addressBox")->text(), QStringLiteral("https://youtu.be/first"))
        << "a start without an address leaves the box as it is";

    QTemporaryDir runtime;
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    // Points the runtime directory to a temporary folder before the first SingleInstance is made;
    // it is put back only after the thread that makes the second one has ended.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    const QString scope = runtime.filePath(QStringLiteral("config"));
    Quintrel::AppFramework::SingleInstance instance(QStringLiteral("videodownload-test"), scope);
    // False means that no earlier instance took the request, so this one is the first and can
    // receive the later start.
    ASSERT_FALSE(instance.HandOver({}));
    window->AcceptStartRequests(instance);
    // The later start blocks until the instance has read it, so it runs beside this event loop.
    bool handedOver = false;
    std::thread later([&] {
        handedOver = Quintrel::AppFramework::SingleInstance(QStringLiteral("videodownload-test"), scope)
                         .HandOver({QStringLiteral("https://youtu.be/later")});
    });
    // The wait keeps this thread's event loop running, which the instance needs to read the
    // request while the other thread blocks.
    EXPECT_TRUE(QTest::qWaitFor([this] {
        return Find<Quintrel::Windows::Forms::TextBox>("addressBox")->text()
               == QStringLiteral("https://youtu.be/later");
    }));
    // Joined before handedOver is read and before the locals the thread refers to go out of scope.
    later.join();
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    EXPECT_TRUE(handedOver);
}

TEST_F(MainWindowTest, TheTypedViewModelIsNoneForAnotherType)
{
    window = std::make_unique<MainWindow>();
    EXPECT_NE(window->ViewModel(), nullptr) << "the framework made no main view model";

    // Goes through the base class, which takes a plain FormViewModel, to give the window a view
    // model that is not the main one.
    static_cast<ViewModelFormBase&>(*window).SetViewModel(new FormViewModel);

    // The window's own accessor gives null for the wrong type, while the base still has the
    // object, so callers of the typed one have to allow for null.
    EXPECT_EQ(window->ViewModel(), nullptr);
    EXPECT_NE(static_cast<ViewModelFormBase&>(*window).ViewModel(), nullptr);
}

TEST_F(MainWindowTest, ClosingWithNoDownloadRunningClosesAtOnce)
{
    ShowWindow();
    // Answers No, so that a question that should not come up would keep the window open and fail
    // the checks instead of blocking the test.
    const MessageBoxAnswerer answer(QMessageBox::No);

    EXPECT_TRUE(window->close());

    EXPECT_TRUE(answer.Texts().isEmpty()) << answer.Texts().join(u'|').toStdString();
    EXPECT_FALSE(window->isVisible());
}

// The main window with two downloads of the slow stream running, each from a service of its own
// that is held still, so that both are still running whatever the test does and however long.
class TwoDownloadsRunning : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        ShowWindow();
        // Each service is started just before its download, and the first is already held when the
        // second starts.
        first = std::make_unique<VideoServiceProcess>();
        StartHeld(Target(0));
        second = std::make_unique<VideoServiceProcess>();
        StartHeld(Target(1));
        // A fatal failure here or in StartHeld makes gtest skip the test body, so the tests can
        // index the two tasks without checking.
        ASSERT_EQ(VideoDownloader::ActiveTasks().size(), 2u);
    }

    void TearDown() override
    {
        // The order matters: the tasks are cancelled first, then the held services resume, then
        // the window goes, and the services end last, so that no download outlives its service.
        for (const auto& task : VideoDownloader::ActiveTasks().All())
            task->Cancel();
        hold.ResumeAll();
        MainWindowTest::TearDown();
        second.reset();
        first.reset();
    }

    QString Target(int download) const { return folder.filePath(QStringLiteral("download %1.flv").arg(download)); }

    // The application's loop until something quits it, or 7 should the quit have been swallowed.
    // The fallback goes with the call, so that it can end no later loop.
    static int RunUntilQuit() { return ApplicationQuit::RunLoop(); }

    static int ProgressWindows()
    {
        // Carries out pending deleteLater calls now, so that a progress window already given up is
        // not counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int count = 0;
        for (QWidget* shown : QApplication::topLevelWidgets())
            count += qobject_cast<DownloadProgressWindow*>(shown) && shown->isVisible() ? 1 : 0;
        return count;
    }

    // Just one text is expected, so two downloads must lead to one question giving their number,
    // not to one question each.
    void ExpectQuestionWithCount(const QStringList& texts)
    {
        ASSERT_EQ(texts.size(), 1) << texts.join(u'|').toStdString();
        EXPECT_TRUE(texts.front().startsWith(QStringLiteral("Downloads still running: 2.")))
            << texts.front().toStdString();
    }

    void ExpectBothStopped()
    {
        // Checked right after the call under test, without waiting, so the cancelling has to be
        // finished by the time that call returns.
        EXPECT_TRUE(VideoDownloader::ActiveTasks().empty());
        EXPECT_FALSE(QFileInfo::exists(Target(0)));
        EXPECT_FALSE(QFileInfo::exists(Target(1)));
        EXPECT_EQ(ProgressWindows(), 0);
    }

    QTemporaryDir folder;
    std::unique_ptr<VideoServiceProcess> first;
    std::unique_ptr<VideoServiceProcess> second;
    VideoServiceHold hold;

private:
    void StartHeld(const QString& target)
    {
        // Runs through the panel as a user would, so the window has to be shown already.
        ASSERT_TRUE(StartDownload(Find("downloadPanel"), "videoButton",
                                  QStringLiteral("https://youtu.be/stream-trickle"), target));
        ASSERT_FALSE(VideoDownloader::ActiveTasks().empty());
        // The task just started is the last in the list. Waiting for its first bytes before the
        // hold makes sure that its temporary file exists and the download is under way; held
        // earlier, it might have nothing to remove.
        ASSERT_TRUE(WaitForFirstBytes(VideoDownloader::ActiveTasks().back()->Downloader->TempPath));
        ASSERT_TRUE(hold.HoldAll());
    }
};

TEST_F(TwoDownloadsRunning, EachRunsInItsOwnWindowWithAJobOfItsOwn)
{
    const auto& tasks = VideoDownloader::ActiveTasks();
    EXPECT_EQ(ProgressWindows(), 2);
    ASSERT_TRUE(tasks[0]->Downloader && tasks[1]->Downloader);
    EXPECT_NE(tasks[0]->Downloader, tasks[1]->Downloader);
    // The list keeps the order of starting, so index 0 belongs to the first target.
    EXPECT_EQ(tasks[0]->Downloader->TargetPath, Target(0));
    EXPECT_EQ(tasks[1]->Downloader->TargetPath, Target(1));
}

TEST_F(TwoDownloadsRunning, DecliningToCloseKeepsBothRunning)
{
    const MessageBoxAnswerer answer(QMessageBox::No);

    EXPECT_FALSE(window->close());

    ExpectQuestionWithCount(answer.Texts());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(VideoDownloader::ActiveTasks().size(), 2u);
    EXPECT_EQ(ProgressWindows(), 2);
    // The temporary files are looked at, since the targets would not show whether a download still
    // running has kept its data.
    for (const auto& task : VideoDownloader::ActiveTasks())
        EXPECT_TRUE(QFileInfo::exists(task->Downloader->TempPath));
}

TEST_F(TwoDownloadsRunning, ConfirmingTheCloseCancelsBothAndRemovesTheirFiles)
{
    const MessageBoxAnswerer answer(QMessageBox::Yes);

    EXPECT_TRUE(window->close());

    ExpectQuestionWithCount(answer.Texts());
    EXPECT_FALSE(window->isVisible());
    ExpectBothStopped();
}

TEST_F(TwoDownloadsRunning, EnterInTheClosingQuestionKeepsBothRunning)
{
    // Return goes to the box and not to a button, so its default button decides; as close then
    // gives false, that default must be the one that declines.
    ModalDialogDriver enter([](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); });

    EXPECT_FALSE(window->close());

    // Shows that a question did come up, without which a refused close would prove nothing about
    // Enter.
    EXPECT_TRUE(enter.Found());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(VideoDownloader::ActiveTasks().size(), 2u);
}

TEST_F(TwoDownloadsRunning, CtrlQInAProgressWindowQuitsThroughTheSameQuestion)
{
    const MessageBoxAnswerer answer(QMessageBox::Yes);
    QWidget* progress = VideoDownloader::ActiveTasks()[0]->ProgressWindow();
    ASSERT_NE(progress, nullptr);
    // Posted, so that the key is pressed once the loop below runs; a quit before that would have
    // no loop to end. If the window does not become active, no key is sent and the loop ends by
    // its fallback, which the check of the result reports.
    QTimer::singleShot(0, progress, [progress] {
        progress->activateWindow();
        if (QTest::qWaitForWindowActive(progress))
            QTest::keyClick(progress, Qt::Key_Q, Qt::ControlModifier);
    });
    EXPECT_EQ(RunUntilQuit(), 0);

    ExpectQuestionWithCount(answer.Texts());
    EXPECT_FALSE(window->isVisible());
    ExpectBothStopped();
}

TEST_F(TwoDownloadsRunning, QuittingAsksTheSameAndCancelsBothBeforeTheLoopEnds)
{
    const MessageBoxAnswerer answer(QMessageBox::Yes);
    // Like Ctrl+Q, a quit has to go through the window's closing question, and the result 0 shows
    // that it was not swallowed.
    EXPECT_EQ(ApplicationQuit::Run(), 0);

    ExpectQuestionWithCount(answer.Texts());
    EXPECT_FALSE(window->isVisible());
    ExpectBothStopped();
}

} // namespace
