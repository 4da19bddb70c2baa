// SPDX-License-Identifier: MIT

#include "Host/AppFramework/AppContextCommonGeneric.h"
#include "Host/AppFramework/HelpWindow.h"
#include "Host/AppFramework/ViewModelFormBase.h"
#include "Host/Forms/DockLayout.h"
#include "Host/Ribbons/Ribbon.h"
#include "Host/Ribbons/RibbonFormBase.h"

#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using namespace Quintrel::Windows::Forms;
using namespace Quintrel::Windows::Forms::Ribbons;

// Puts a ribbon with one tab into a view-model window and checks the live widgets against the
// settings made on it. Each test gets its own window from the fixture, shows it, looks up child
// widgets by type or object name, and then changes a setting or clicks. Teardown closes that
// window and reports any top-level widget still visible, so a test that opens a drop-down or a
// help window has to close it before it ends. The context class supplies the help text that the
// help button is expected to show.
class TestContext : public Quintrel::AppFramework::AppContextCommonGeneric<TestContext> {
protected:
    QString HelpText() const override { return QStringLiteral("Paste an address, then press a button."); }
};

// A view-model window, the layer that knows the application's help.
class RibbonWindow : public Quintrel::AppFramework::ViewModelFormBase {
public:
    RibbonWindow()
        : ViewModelFormBase(Quintrel::AppFramework::ViewModelAttribute::Of<Quintrel::AppFramework::FormViewModel>())
    {
        ribbon = new Ribbon(this);
        ribbon->resize(656, 115);
        auto* layout = new DockLayout(this);
        layout->addWidget(ribbon, DockStyle::Top);
        tab = new RibbonTab(ribbon);
        tab->setObjectName(QStringLiteral("mainTab"));
        tab->SetText(QStringLiteral("Download"));
        tab->SetTitle(QStringLiteral("VideoDownload"));
        // A new pixmap has undefined content, hence the fill. At 200 pixels the logo is taller
        // than the 115 pixel ribbon, so it can fit the page only if it is scaled down.
        QPixmap logo(200, 200);
        logo.fill(Qt::red);
        tab->SetLogo(logo);
        ribbon->Tabs().Add(tab);
        resize(656, 300);
    }

    // Searches all descendants and gives nullptr when none has both the type and the name; tests
    // also use that to prove a button is absent.
    template <typename T>
    T* Find(const char* name) const
    {
        return findChild<T*>(QString::fromLatin1(name));
    }

    Ribbon* ribbon;
    RibbonTab* tab;
};

class RibbonTest : public ::testing::Test {
protected:
    // Child widgets count as visible only once their window is shown, so visibility checks come
    // after this call. A failed assertion here leaves this helper, not the calling test.
    void Show()
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override
    {
        window.close();
        // An expectation instead of an assertion, so one run names all the windows left open.
        for (QWidget* widget : QApplication::topLevelWidgets())
            EXPECT_FALSE(widget->isVisible()) << "window left open: " << widget->metaObject()->className();
    }

    RibbonWindow window;
};

TEST_F(RibbonTest, ShowsTheSelectedTabsHeaderTitleAndLogo)
{
    Show();
    auto* tabBar = window.ribbon->findChild<QTabBar*>();
    ASSERT_NE(tabBar, nullptr);
    ASSERT_EQ(tabBar->count(), 1);
    EXPECT_EQ(tabBar->tabText(0), QStringLiteral("Download"));
    EXPECT_EQ(window.ribbon->SelectedTab(), window.tab);
    EXPECT_EQ(window.Find<QLabel>("title")->text(), QStringLiteral("VideoDownload"));
    const QPixmap logo = window.Find<QLabel>("logo")->pixmap();
    ASSERT_FALSE(logo.isNull());
    EXPECT_LE(logo.height(), window.Find<QWidget>("tabPage")->height()) << "the logo is fitted into the page";

    // Changed while the tab is on display: the label has to follow without the tab being selected
    // again.
    window.tab->SetTitle(QStringLiteral("Renamed"));
    EXPECT_EQ(window.Find<QLabel>("title")->text(), QStringLiteral("Renamed"));
}

// A title is text: markup in it is shown as written.
TEST_F(RibbonTest, TheTitleIsShownAsPlainText)
{
    window.tab->SetTitle(QStringLiteral("<b>Live &amp; Loud"));
    Show();

    const auto* title = window.Find<QLabel>("title");
    EXPECT_EQ(title->text(), QStringLiteral("<b>Live &amp; Loud"));
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
}

TEST_F(RibbonTest, ChangingATabKeepsTheSelectedTab)
{
    auto* second = new RibbonTab(window.ribbon);
    second->SetText(QStringLiteral("History"));
    second->SetTitle(QStringLiteral("Earlier downloads"));
    window.ribbon->Tabs().Add(second);
    Show();
    auto* tabBar = window.ribbon->findChild<QTabBar*>();
    tabBar->setCurrentIndex(1);
    ASSERT_EQ(window.ribbon->SelectedTab(), second);

    // Renames the tab that is not selected. If refreshing the bar lost its current index, tab 0
    // would come back and the title would read "VideoDownload".
    window.tab->SetText(QStringLiteral("Download now"));

    EXPECT_EQ(tabBar->tabText(0), QStringLiteral("Download now"));
    EXPECT_EQ(window.ribbon->SelectedTab(), second);
    EXPECT_EQ(window.Find<QLabel>("title")->text(), QStringLiteral("Earlier downloads"));
}

TEST_F(RibbonTest, SettingsChangeWhatShows)
{
    window.ribbon->SetQuickAccessToolbarPosition(RibbonQuickAccessToolbarPosition::BelowRibbon);
    window.ribbon->SetTabSpacing(6);
    Show();
    QWidget* toolbar = window.ribbon->QuickAccessToolbar();
    QWidget* strip = window.Find<QWidget>("tabStrip");
    EXPECT_TRUE(toolbar->isVisible());
    EXPECT_GT(toolbar->y(), strip->y()) << "below the tab strip";

    window.ribbon->SetQuickAccessToolbarVisible(false);
    EXPECT_FALSE(toolbar->isVisible());

    QWidget* page = window.Find<QWidget>("tabPage");
    EXPECT_TRUE(page->isVisible());
    window.ribbon->SetWindowMode(RibbonWindowMode::Compact);
    EXPECT_FALSE(page->isVisible());

    // The same double click is tried twice from Compact: with minimizing disallowed the mode has
    // to stay, with it allowed the mode goes back to Normal.
    window.ribbon->SetAllowMinimize(false);
    QTest::mouseDClick(window.ribbon->findChild<QTabBar*>(), Qt::LeftButton);
    EXPECT_EQ(window.ribbon->WindowMode(), RibbonWindowMode::Compact);
    window.ribbon->SetAllowMinimize(true);
    QTest::mouseDClick(window.ribbon->findChild<QTabBar*>(), Qt::LeftButton);
    EXPECT_EQ(window.ribbon->WindowMode(), RibbonWindowMode::Normal);
}

TEST_F(RibbonTest, HelpButtonShowsTheApplicationsHelp)
{
    TestContext context;
    EXPECT_EQ(TestContext::Default(), &context);
    window.SetRibbonHelpButtonAppendStyle(RibbonHelpButtonAppendStyle::TextUnderIcon);
    Show();
    auto* help = window.Find<QToolButton>("helpButton");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(window.Find<QToolButton>("topMostButton"), nullptr) << "not asked for";

    help->click();
    // Which window is active after the click depends on the platform, and it may be none. The loop
    // then looks for the help window among all top-level widgets.
    auto* helpWindow = QApplication::activeWindow()
                           ? QApplication::activeWindow()->findChild<QLabel*>(QStringLiteral("usage"))
                           : nullptr;
    if (!helpWindow)
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* candidate = qobject_cast<Quintrel::AppFramework::HelpWindow*>(widget))
                helpWindow = candidate->findChild<QLabel*>(QStringLiteral("usage"));
    ASSERT_NE(helpWindow, nullptr);
    EXPECT_TRUE(helpWindow->isVisible());
    EXPECT_EQ(helpWindow->text(), QStringLiteral("Paste an address, then press a button."));
    const auto* heading = helpWindow->window()->findChild<QLabel*>(QStringLiteral("heading"));
    EXPECT_TRUE(heading->text().contains(QApplication::applicationVersion()));
    // The variable holds the usage label, so window() climbs to the top-level window that teardown
    // would otherwise report.
    helpWindow->window()->close();
}

TEST_F(RibbonTest, TopMostButtonTogglesStayOnTop)
{
    window.SetRibbonTopMostButtonAppendStyle(RibbonTopMostButtonAppendStyle::IconOnly);
    Show();
    auto* topMost = window.Find<QToolButton>("topMostButton");
    ASSERT_NE(topMost, nullptr);
    EXPECT_FALSE(window.IsTopMost());
    topMost->click();
    EXPECT_TRUE(window.IsTopMost());
    // Qt hides a visible window when its window flags change, so it has to be shown again after
    // the toggle.
    EXPECT_TRUE(window.isVisible()) << "changing the flag must not leave the window hidden";
    topMost->click();
    EXPECT_FALSE(window.IsTopMost());
}

TEST_F(RibbonTest, ApplicationButtonOpensItsDropDown)
{
    window.ribbon->ApplicationButton()->setText(QStringLiteral("File"));
    Show();
    QWidget* dropDown = window.ribbon->ApplicationButton()->DropDownControl();
    EXPECT_FALSE(dropDown->isVisible());
    window.ribbon->ApplicationButton()->click();
    EXPECT_TRUE(dropDown->isVisible());
    dropDown->close();
}

// What fills the drop-down may grow after it was laid out (a text that arrives later): each
// opening shows all of it at the drop-down's width.
TEST_F(RibbonTest, TheDropDownShowsAllOfWhatItHoldsWhenItOpens)
{
    Show();
    QWidget* dropDown = window.ribbon->ApplicationButton()->DropDownControl();
    auto* layout = new QVBoxLayout(dropDown);
    auto* text = new QLabel(QStringLiteral("short"), dropDown);
    text->setWordWrap(true);
    layout->addWidget(text);
    // Fixes the height while the label holds one short word. The text then grows to 264
    // characters, which cannot fit in that height at a width of 300.
    dropDown->setGeometry(0, 0, 300, dropDown->sizeHint().height());
    text->setText(QString(QStringLiteral("a longer text that wraps onto several lines ")).repeated(6));

    window.ribbon->ApplicationButton()->click();

    ASSERT_TRUE(dropDown->isVisible());
    EXPECT_EQ(dropDown->width(), 300);
    // Compares the label with the height its wrapped text needs at its actual width; the next
    // check makes sure the drop-down does not cut it off.
    EXPECT_GE(text->height(), text->heightForWidth(text->width()));
    EXPECT_LE(text->geometry().bottom(), dropDown->rect().bottom());
    dropDown->close();
}

} // namespace
