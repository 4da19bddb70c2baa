// SPDX-License-Identifier: MIT

#pragma once

#include <QToolButton>

namespace Quintrel::Windows::Forms::Ribbons {

// The button at the start of the tab strip. Pressing it opens its drop-down control, a panel
// the application may fill with its own entries.
class RibbonApplicationButton : public QToolButton {
    Q_OBJECT
public:
    explicit RibbonApplicationButton(QWidget* parent = nullptr);

    QWidget* DropDownControl() const;

private:
    void ShowDropDown();

    QWidget* dropDown;
};

} // namespace Quintrel::Windows::Forms::Ribbons
