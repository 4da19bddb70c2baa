// SPDX-License-Identifier: MIT

#pragma once

#include "Host/Platform/DialogResult.h"
#include "Host/Platform/MessageBoxButtons.h"
#include "Host/Platform/MessageBoxIcon.h"

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace Platform {

// A modal message in front of its owner's window (the active window when none is given).
class MessageBox {
    Q_DECLARE_TR_FUNCTIONS(MessageBox)

public:
    static DialogResult Show(const QString& text, const QString& caption, MessageBoxButtons buttons,
                             MessageBoxIcon icon, QWidget* owner = nullptr);
};

} // namespace Platform
