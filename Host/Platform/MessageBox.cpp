#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>

namespace Platform {

namespace {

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
    case MessageBoxIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void MessageBox::Show(const QString& text, const QString& caption, MessageBoxButtons buttons, MessageBoxIcon icon)
{
    QMessageBox box(ToQt(icon), caption, text, ToQt(buttons), QApplication::activeWindow());
    box.exec();
}

} // namespace Platform
