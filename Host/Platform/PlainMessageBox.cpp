// SPDX-License-Identifier: MIT

#include "PlainMessageBox.h"

#include "DialogOwner.h"

#include <QLabel>

namespace Platform {

QMessageBox::StandardButton PlainMessageBox::Exec(QMessageBox::Icon icon, const QString& caption, const QString& text,
                                                  QMessageBox::StandardButtons buttons, QWidget* owner,
                                                  const QString& informativeText, const QString& details,
                                                  QMessageBox::StandardButton defaultButton,
                                                  const std::function<void(QMessageBox&)>& prepare)
{
    QMessageBox box(icon, caption, text, buttons);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    box.setTextFormat(Qt::PlainText);
    if (!informativeText.isEmpty()) {
        box.setInformativeText(informativeText);
        // The box offers no format for this text; its label is the one place to set it.
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            label->setTextFormat(Qt::PlainText);
    }
    if (!details.isEmpty())
        box.setDetailedText(details);
    if (prepare)
        prepare(box);
    DialogOwner(owner).Place(&box);
    box.exec();
    // Closed without a button (and without one that Escape stands for): no answer.
    return box.standardButton(box.clickedButton());
}

} // namespace Platform
