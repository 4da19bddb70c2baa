#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>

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
    // Guarded: the owner may go while the box is open, and takes the box with it.
    const QPointer<QMessageBox> box =
        new QMessageBox(ToQt(icon), caption, text, ToQt(buttons), QApplication::activeWindow());
    const auto deleteBox = qScopeGuard([&box] { delete box.data(); });
    box->exec();
}

} // namespace Platform
