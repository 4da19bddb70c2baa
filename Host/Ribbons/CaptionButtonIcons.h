// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>

namespace Quintrel::Windows::Forms::Ribbons {

// The pictures of the ribbon's caption buttons, drawn here rather than looked up in the desktop's
// icon theme: the theme lookup loads plugins and searches folders while the window is first shown,
// and its help picture is hard to make out at ribbon size.
class CaptionButtonIcons {
public:
    static QIcon Help();
    static QIcon KeepOnTop();

private:
    static constexpr int Size = 32;
};

} // namespace Quintrel::Windows::Forms::Ribbons
