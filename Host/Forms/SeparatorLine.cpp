// SPDX-License-Identifier: MIT

#include "SeparatorLine.h"

namespace Quintrel::Windows::Forms {

// Sets up a QFrame as a sunken horizontal rule that takes no focus from Tab or clicks.
SeparatorLine::SeparatorLine(QWidget* parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
    setFocusPolicy(Qt::NoFocus);
}

} // namespace Quintrel::Windows::Forms
