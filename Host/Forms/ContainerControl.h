// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

namespace Quintrel::Windows::Forms {

class DockLayout;

// A plain area that holds other controls; its children dock inside it (DockLayout).
class ContainerControl : public QWidget {
    Q_OBJECT
public:
    explicit ContainerControl(QWidget* parent = nullptr);

    // The layout its docked children are added to.
    DockLayout* Layout() const;
};

} // namespace Quintrel::Windows::Forms
