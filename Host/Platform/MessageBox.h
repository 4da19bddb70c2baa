#pragma once

#include "Host/Platform/MessageBoxButtons.h"
#include "Host/Platform/MessageBoxIcon.h"

#include <QString>

namespace Platform {

// A modal message, owned by the active window so that it stays in front of it.
class MessageBox {
public:
    static void Show(const QString& text, const QString& caption, MessageBoxButtons buttons, MessageBoxIcon icon);
};

} // namespace Platform
