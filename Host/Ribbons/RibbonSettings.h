// SPDX-License-Identifier: MIT

#pragma once

namespace Quintrel::Windows::Forms::Ribbons {

// How much of the ribbon shows.
enum class RibbonWindowMode {
    Normal = 0,  // the tab strip and the selected tab's page
    Compact = 1, // the tab strip only
};

// Where the quick-access toolbar stands when it is visible.
enum class RibbonQuickAccessToolbarPosition {
    AboveRibbon = 0,
    BelowRibbon = 1,
};

// How a window's help or stay-on-top button is appended to its ribbon's tab strip: not at all,
// or as a tool button of the given look.
enum class RibbonCaptionButtonAppendStyle {
    None = 0,
    IconOnly = 1,
    TextOnly = 2,
    TextBesideIcon = 3,
    TextUnderIcon = 4,
};
using RibbonHelpButtonAppendStyle = RibbonCaptionButtonAppendStyle;
using RibbonTopMostButtonAppendStyle = RibbonCaptionButtonAppendStyle;

} // namespace Quintrel::Windows::Forms::Ribbons
