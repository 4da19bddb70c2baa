// SPDX-License-Identifier: MIT

#pragma once

#include "ContainerControl.h"
#include "DesignScaling.h"

namespace Quintrel::Windows::Forms {

// A control made of other controls placed at design coordinates. Like a form it scales them to its
// own font once, when it is first shown (so a font set after construction counts), and runs its
// load step then, before the user sees it.
class UserControl : public ContainerControl {
    Q_OBJECT
public:
    explicit UserControl(QWidget* parent = nullptr);

    AutoScaleMode AutoScaling() const;
    void SetAutoScaleMode(AutoScaleMode mode);
    QSizeF AutoScaleDimensions() const;
    void SetAutoScaleDimensions(QSizeF dimensions);

signals:
    void Load();

protected:
    // Runs once, at the first show, after the scaling: raises Load.
    virtual void OnLoad();

    void showEvent(QShowEvent* event) override;

private:
    DesignScaling scaling;
    bool loaded = false;
};

} // namespace Quintrel::Windows::Forms
