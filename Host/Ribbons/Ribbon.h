// SPDX-License-Identifier: MIT

#pragma once

#include "RibbonApplicationButton.h"
#include "RibbonSettings.h"
#include "RibbonTab.h"

#include "Host/Framework/CollectionBase.h"

#include <QWidget>

class QBoxLayout;
class QLabel;
class QToolButton;

namespace Quintrel::Windows::Forms::Ribbons {

class RibbonTabBar;

// The band across the top of a main window: the application button and the tab headers in one
// strip, with room for caption buttons at its right end, and below it the selected tab's page
// (its logo and title). An optional quick-access toolbar stands above or below the ribbon.
class Ribbon : public QWidget {
    Q_OBJECT
public:
    explicit Ribbon(QWidget* parent = nullptr);

    // Tabs added here appear when the ribbon is shown, or at the next RefreshTabs().
    Framework::Collections::CollectionBase<RibbonTab*>& Tabs();
    void RefreshTabs();
    RibbonTab* SelectedTab() const;
    RibbonApplicationButton* ApplicationButton() const;
    QWidget* QuickAccessToolbar() const;

    RibbonWindowMode WindowMode() const;
    void SetWindowMode(RibbonWindowMode mode);
    RibbonQuickAccessToolbarPosition QuickAccessToolbarPosition() const;
    void SetQuickAccessToolbarPosition(RibbonQuickAccessToolbarPosition position);
    bool QuickAccessToolbarVisible() const;
    void SetQuickAccessToolbarVisible(bool visible);
    // Whether a double click on the tab strip switches between the normal and the compact mode.
    bool AllowMinimize() const;
    void SetAllowMinimize(bool allow);
    // Pixels between two tab headers.
    int TabSpacing() const;
    void SetTabSpacing(int spacing);

    // Puts a button at the right end of the tab strip (the window's help and stay-on-top buttons).
    void AppendCaptionButton(QToolButton* button);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* CreateStrip();
    QWidget* CreatePage();
    void ShowSelectedTab();
    void ShowLogo(const QPixmap& logo);
    void ApplyLayout();

    Framework::Collections::CollectionBase<RibbonTab*> tabs;
    RibbonApplicationButton* applicationButton;
    RibbonTabBar* tabBar;
    QBoxLayout* captionButtons;
    QWidget* quickAccessToolbar;
    QWidget* strip;
    QWidget* page;
    QLabel* logoLabel;
    QLabel* titleLabel;
    QBoxLayout* rows;
    RibbonWindowMode windowMode = RibbonWindowMode::Normal;
    RibbonQuickAccessToolbarPosition quickAccessToolbarPosition = RibbonQuickAccessToolbarPosition::AboveRibbon;
    bool quickAccessToolbarVisible = true;
    bool allowMinimize = true;
    int tabSpacing = 0;
    // What the logo label shows: the picture's cache key and the side it was scaled to.
    qint64 shownLogo = 0;
    int shownLogoSide = -1;
};

} // namespace Quintrel::Windows::Forms::Ribbons
