// SPDX-License-Identifier: MIT

#include "MessageBox.h"

#include "PlainMessageBox.h"

namespace Platform {

namespace {

// Translates the program's own button and icon values into Qt's and passes them to
// PlainMessageBox. The argument's type picks the ToQt overload, and Show drops the button pressed,
// so a caller learns no answer.
QMessageBox::StandardButtons ToQt(MessageBoxButtons buttons)
{
    switch (buttons) {
    case MessageBoxButtons::OK:
        break;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon ToQt(MessageBoxIcon icon)
{
    switch (icon) {
    case MessageBoxIcon::Error:
        return QMessageBox::Critical;
    case MessageBoxIcon::Information:
        return QMessageBox::Information;
    case MessageBoxIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void MessageBox::Show(const QString& text, const QString& caption, MessageBoxButtons buttons, MessageBoxIcon icon,
                      QWidget* owner)
{
    PlainMessageBox::Exec(ToQt(icon), caption, text, ToQt(buttons), owner);
}

} // namespace Platform
