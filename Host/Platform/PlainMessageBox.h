// SPDX-License-Identifier: MIT

#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

namespace Platform {

// The one way every message of the program is shown: a modal box whose texts are plain text, so
// that a service's reason or a file name is never read as markup, placed as DialogOwner says.
class PlainMessageBox {
public:
    // The button the user pressed; NoButton when the box was closed another way. Without a
    // default button, the box chooses one. prepare sees the box before it is shown (to name a button).
    static QMessageBox::StandardButton Exec(QMessageBox::Icon icon, const QString& caption, const QString& text,
                                            QMessageBox::StandardButtons buttons, QWidget* owner,
                                            const QString& informativeText = QString(),
                                            const QString& details = QString(),
                                            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
                                            const std::function<void(QMessageBox&)>& prepare = {});
};

} // namespace Platform
