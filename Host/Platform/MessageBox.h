// SPDX-License-Identifier: MIT

#pragma once

#include "Host/Platform/MessageBoxButtons.h"
#include "Host/Platform/MessageBoxIcon.h"

#include <QString>

class QWidget;

namespace Platform {

// A modal message in front of its owner's window (the active window when none is given).
class MessageBox {
public:
    static void Show(const QString& text, const QString& caption, MessageBoxButtons buttons, MessageBoxIcon icon,
                     QWidget* owner = nullptr);
};

} // namespace Platform
