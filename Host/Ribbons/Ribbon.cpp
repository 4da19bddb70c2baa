// SPDX-License-Identifier: MIT

#include "Ribbon.h"
#include "RibbonTabBar.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QToolButton>

namespace Quintrel::Windows::Forms::Ribbons {

namespace {
// Builds the ribbon from child widgets once and afterwards only rearranges or refills them.
// Setters for the mode and the toolbar store their value and let ApplyLayout stack the rows again.
// RefreshTabs rebuilds the headers from the tab collection, and the position in the tab bar is the
// index into that collection. A new selection, a refresh or a resized page all end in
// ShowSelectedTab, which fills the title and logo.
constexpr int LogoMargin = 6;
constexpr double TitlePointScale = 1.8;
} // namespace

Ribbon::Ribbon(QWidget* parent)
    : QWidget(parent)
    , applicationButton(new RibbonApplicationButton(this))
    , tabBar(new RibbonTabBar(this))
    , quickAccessToolbar(new QWidget(this))
    , logoLabel(new QLabel(this))
    , titleLabel(new QLabel(this))
{
    quickAccessToolbar->setObjectName(QStringLiteral("quickAccessToolbar"));
    new QHBoxLayout(quickAccessToolbar);
    quickAccessToolbar->layout()->setContentsMargins(2, 0, 2, 0);
    // The strip and the page take in widgets created in the initialiser list, and ApplyLayout
    // needs both of them as well as the rows.
    strip = CreateStrip();
    page = CreatePage();
    rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    setAutoFillBackground(true);
    connect(tabBar, &QTabBar::currentChanged, this, &Ribbon::ShowSelectedTab);
    tabBar->installEventFilter(this);
    page->installEventFilter(this);
    ApplyLayout();
}

QWidget* Ribbon::CreateStrip()
{
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("tabStrip"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(2, 2, 2, 0);
    // The tabs stand on the page below them, however tall the caption buttons make the strip.
    layout->addWidget(applicationButton, 0, Qt::AlignBottom);
    layout->addWidget(tabBar, 0, Qt::AlignBottom);
    layout->addStretch();
    // Created without a parent; addLayout below hands it to the strip's layout.
    captionButtons = new QHBoxLayout;
    captionButtons->setSpacing(2);
    layout->addLayout(captionButtons);
    return row;
}

QWidget* Ribbon::CreatePage()
{
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("tabPage"));
    area->setAutoFillBackground(true);
    QPalette palette = area->palette();
    // An automatically filled background is painted in the Window colour, so that role is given
    // the Base colour.
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    area->setPalette(palette);
    auto* layout = new QHBoxLayout(area);
    layout->setContentsMargins(LogoMargin, LogoMargin, LogoMargin, LogoMargin);
    logoLabel->setParent(area);
    logoLabel->setObjectName(QStringLiteral("logo"));
    titleLabel->setParent(area);
    titleLabel->setObjectName(QStringLiteral("title"));
    // A title is text: markup in it is shown as it is written.
    titleLabel->setTextFormat(Qt::PlainText);
    QFont titleFont = titleLabel->font();
    // A 10-point font becomes 18 points.
    titleFont.setPointSizeF(titleFont.pointSizeF() * TitlePointScale);
    titleFont.setBold(true);
    titleLabel->setFont(titleFont);
    layout->addWidget(logoLabel);
    layout->addWidget(titleLabel, 1);
    return area;
}

Framework::Collections::CollectionBase<RibbonTab*>& Ribbon::Tabs()
{
    return tabs;
}

void Ribbon::RefreshTabs()
{
    // Read before the bar is emptied, because the selection is known only by its position there.
    const RibbonTab* selected = SelectedTab();
    // Removing and adding headers moves the current index; without the blocker each move would run
    // ShowSelectedTab on a half-built bar. The call at the end does it once.
    const QSignalBlocker blocker(tabBar);
    while (tabBar->count() > 0)
        tabBar->removeTab(0);
    for (RibbonTab* tab : tabs) {
        tabBar->addTab(tab->Text());
        // Each refresh connects the same tabs again; without the unique connection, one change
        // would trigger more and more refreshes.
        connect(tab, &RibbonTab::Changed, this, &Ribbon::RefreshTabs, Qt::UniqueConnection);
    }
    // The tab the user was on stays selected while the tabs are rebuilt around it.
    for (int index = 0; index < tabs.Count(); ++index) {
        if (tabs[index] == selected)
            tabBar->setCurrentIndex(index);
    }
    ShowSelectedTab();
}

RibbonTab* Ribbon::SelectedTab() const
{
    const int index = tabBar->currentIndex();
    // The index is -1 for an empty bar, and the collection may have shrunk since the last refresh:
    // with three headers but two tabs left, index 2 gives null.
    return index >= 0 && index < tabs.Count() ? tabs[index] : nullptr;
}

RibbonApplicationButton* Ribbon::ApplicationButton() const
{
    return applicationButton;
}

QWidget* Ribbon::QuickAccessToolbar() const
{
    return quickAccessToolbar;
}

RibbonWindowMode Ribbon::WindowMode() const
{
    return windowMode;
}

void Ribbon::SetWindowMode(RibbonWindowMode mode)
{
    windowMode = mode;
    ApplyLayout();
}

RibbonQuickAccessToolbarPosition Ribbon::QuickAccessToolbarPosition() const
{
    return quickAccessToolbarPosition;
}

void Ribbon::SetQuickAccessToolbarPosition(RibbonQuickAccessToolbarPosition position)
{
    quickAccessToolbarPosition = position;
    ApplyLayout();
}

bool Ribbon::QuickAccessToolbarVisible() const
{
    return quickAccessToolbarVisible;
}

void Ribbon::SetQuickAccessToolbarVisible(bool visible)
{
    quickAccessToolbarVisible = visible;
    ApplyLayout();
}

bool Ribbon::AllowMinimize() const
{
    return allowMinimize;
}

void Ribbon::SetAllowMinimize(bool allow)
{
    // Governs the double click alone: the current mode stays, and SetWindowMode still works.
    allowMinimize = allow;
}

int Ribbon::TabSpacing() const
{
    return tabSpacing;
}

void Ribbon::SetTabSpacing(int spacing)
{
    tabSpacing = spacing;
    tabBar->SetSpacing(spacing);
    RefreshTabs();
}

void Ribbon::AppendCaptionButton(QToolButton* button)
{
    // The strip becomes the button's parent and so deletes it along with itself.
    button->setParent(strip);
    button->setAutoRaise(true);
    captionButtons->addWidget(button);
}

void Ribbon::showEvent(QShowEvent* event)
{
    RefreshTabs();
    QWidget::showEvent(event);
}

bool Ribbon::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true keeps the double click from the tab bar. The page's resize below is only
    // observed and still reaches the page.
    if (watched == tabBar && event->type() == QEvent::MouseButtonDblClick && allowMinimize) {
        SetWindowMode(windowMode == RibbonWindowMode::Normal ? RibbonWindowMode::Compact : RibbonWindowMode::Normal);
        return true;
    }
    // The room for the logo follows from the page's height, so a new size may call for a new
    // scaling.
    if (watched == page && event->type() == QEvent::Resize)
        ShowSelectedTab();
    return QWidget::eventFilter(watched, event);
}

void Ribbon::ShowSelectedTab()
{
    const RibbonTab* tab = SelectedTab();
    titleLabel->setText(tab ? tab->Title() : QString());
    ShowLogo(tab ? tab->Logo() : QPixmap());
}

// Scaled only when the picture or the room for it changes: the page is resized many times as the
// window is laid out and whenever the user resizes it.
void Ribbon::ShowLogo(const QPixmap& logo)
{
    // A page 100 high leaves 100 - 2 * 6 = 88; a page lower than the margins gives 0, not a
    // negative side.
    const int side = std::max(0, page->height() - 2 * LogoMargin);
    // The side starts at -1, which the computed one never is, so the first call always gets past
    // this check.
    if (logo.cacheKey() == shownLogo && side == shownLogoSide)
        return;
    shownLogo = logo.cacheKey();
    shownLogoSide = side;
    // Height alone decides: a 300 x 88 logo stays as it is at side 88, while one of 200 x 176 is
    // fitted into the square as 88 x 77. Smaller logos are not enlarged.
    const bool tooTall = !logo.isNull() && side > 0 && logo.height() > side;
    logoLabel->setPixmap(tooTall ? logo.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation) : logo);
}

void Ribbon::ApplyLayout()
{
    // takeAt passes ownership of the layout item to the caller. Deleting the item leaves its
    // widget alive, so the same widgets can be added again below.
    while (rows->count() > 0)
        delete rows->takeAt(0);
    const bool above = quickAccessToolbarPosition == RibbonQuickAccessToolbarPosition::AboveRibbon;
    if (above)
        rows->addWidget(quickAccessToolbar);
    rows->addWidget(strip);
    if (!above)
        rows->addWidget(quickAccessToolbar);
    rows->addWidget(page, 1);
    quickAccessToolbar->setVisible(quickAccessToolbarVisible);
    // Compact mode hides just the page; the strip stays, so a double click there can bring the
    // page back.
    page->setVisible(windowMode == RibbonWindowMode::Normal);
}

} // namespace Quintrel::Windows::Forms::Ribbons
