// SPDX-License-Identifier: MIT

#include "MessageBox.h"

#include "PlainMessageBox.h"

#include <QAbstractButton>

namespace Platform {

namespace {

QMessageBox::StandardButtons ToQt(MessageBoxButtons buttons)
{
    switch (buttons) {
    case MessageBoxButtons::OK:
        break;
    case MessageBoxButtons::TryAgainClose:
        return QMessageBox::Retry | QMessageBox::Close;
    }
    // OK breaks out to here, so a value outside the enum also gets a box with an Ok button.
    return QMessageBox::Ok;
}

DialogResult FromQt(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok:
        return DialogResult::OK;
    case QMessageBox::Retry:
        return DialogResult::TryAgain;
    case QMessageBox::Close:
        return DialogResult::Close;
    // A box closed without a button yields NoButton, which becomes None here, distinct from a
    // pressed Close.
    default:
        return DialogResult::None;
    }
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

DialogResult MessageBox::Show(const QString& text, const QString& caption, MessageBoxButtons buttons,
                              MessageBoxIcon icon, QWidget* owner)
{
    // Decides the default button: Retry when it is offered, while NoButton leaves the choice to
    // Qt.
    const bool tryAgain = buttons == MessageBoxButtons::TryAgainClose;
    const QMessageBox::StandardButton pressed =
        PlainMessageBox::Exec(ToQt(icon), caption, text, ToQt(buttons), owner, QString(), QString(),
                              tryAgain ? QMessageBox::Retry : QMessageBox::NoButton, [](QMessageBox& box) {
                                  // Exec runs this before it shows the box. An OK box has no Retry
                                  // button, so the lookup gives null and nothing is renamed. Only
                                  // the label changes: the button still counts as Retry, which
                                  // FromQt turns into TryAgain.
                                  if (QAbstractButton* retry = box.button(QMessageBox::Retry))
                                      retry->setText(tr("Try again"));
                              });
    return FromQt(pressed);
}

} // namespace Platform
