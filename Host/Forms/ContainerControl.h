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

    // A name for the area, for accessibility tools; it is not drawn.
    QString Text() const;
    void SetText(const QString& text);
};

} // namespace Quintrel::Windows::Forms
