// SPDX-License-Identifier: MIT

#pragma once

#include <QToolButton>

#include <functional>

namespace Quintrel::Windows::Forms::Ribbons {

// The button at the start of the tab strip. Pressing it opens its drop-down control, a panel
// the application may fill with its own entries.
class RibbonApplicationButton : public QToolButton {
    Q_OBJECT
public:
    explicit RibbonApplicationButton(QWidget* parent = nullptr);

    QWidget* DropDownControl() const;
    // Fills the drop-down control when it first opens, so that a start need not make what the
    // user may never open. The control keeps the width it has; its height follows the entries.
    void FillDropDownOnFirstOpen(std::function<void(QWidget* dropDown)> fill);

private:
    void ShowDropDown();

    QWidget* dropDown;
    std::function<void(QWidget*)> pendingFill;
};

} // namespace Quintrel::Windows::Forms::Ribbons
