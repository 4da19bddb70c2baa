// SPDX-License-Identifier: MIT

#pragma once

namespace Quintrel::Windows::Forms {

// Where a form first appears: where it was put (or where the window manager places it), or in the
// middle of its screen's available area, once scaling has given it its real size.
enum class FormStartPosition { Manual, CenterScreen };

} // namespace Quintrel::Windows::Forms
