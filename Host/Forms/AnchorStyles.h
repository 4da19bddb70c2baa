// SPDX-License-Identifier: MIT

#pragma once

#include <QFlags>

namespace Quintrel::Windows::Forms {

// The edges of its parent that a control keeps its distance to when the parent is resized.
enum class AnchorStyle {
    None = 0,
    Top = 1,
    Bottom = 2,
    Left = 4,
    Right = 8,
};
Q_DECLARE_FLAGS(AnchorStyles, AnchorStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(AnchorStyles)

} // namespace Quintrel::Windows::Forms
