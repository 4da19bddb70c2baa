// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>

namespace Quintrel::AppFramework {

// The application's help: product name and version above a short usage text. Not modal, so the
// user can keep it open while working.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    HelpWindow(const QString& usageText, QWidget* owner);
};

} // namespace Quintrel::AppFramework
