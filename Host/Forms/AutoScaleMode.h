// SPDX-License-Identifier: MIT

#pragma once

namespace Quintrel::Windows::Forms {

// How a form or user control fits its design to the real screen: not at all, by the ratio of its
// font's real character size to the design size, or by the screen's dots per inch.
enum class AutoScaleMode { None, Font, Dpi };

} // namespace Quintrel::Windows::Forms
