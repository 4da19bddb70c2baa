// SPDX-License-Identifier: MIT

#pragma once

#include "DesignScaling.h"
#include "FormClosingEventArgs.h"
#include "FormStartPosition.h"

#include <QAccessible>
#include <QSizeF>
#include <QWidget>

namespace Quintrel::Windows::Forms {

// A top-level window whose children are placed at design coordinates. With font scaling, the
// window and every child that no layout manages grow or shrink by the ratio between the font's
// real character size and the design character size, once, when the window is first shown.
class FormBase : public QWidget {
    Q_OBJECT
public:
    explicit FormBase(QWidget* parent = nullptr);

    AutoScaleMode AutoScaling() const;
    void SetAutoScaleMode(AutoScaleMode mode);
    QSizeF AutoScaleDimensions() const;
    void SetAutoScaleDimensions(QSizeF dimensions);
    bool ShowInTaskbar() const;
    void SetShowInTaskbar(bool show);
    FormStartPosition StartPosition() const;
    void SetStartPosition(FormStartPosition position);
    // What assistive tools are told the window is: a frame (Window) unless set before it is first
    // asked, such as a dialog for a task's small window.
    QAccessible::Role AccessibleRole() const;
    void SetAccessibleRole(QAccessible::Role role);

signals:
    void FormClosing(Quintrel::Windows::Forms::FormClosingEventArgs& e);
    void Shown();

protected:
    // The closing step of every attempt to close the window: raises FormClosing.
    virtual void OnFormClosing(FormClosingEventArgs& e);
    // Runs once, after the window was first shown: raises Shown.
    virtual void OnShown();

    // Asks the closing step; true when the window may close.
    bool RunClosingStep();

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void PlaceAtStart();
    void FitIntoScreen();

    DesignScaling scaling;
    FormStartPosition startPosition = FormStartPosition::Manual;
    bool showInTaskbar = true;
    QAccessible::Role accessibleRole = QAccessible::Window;
    bool shown = false;
};

} // namespace Quintrel::Windows::Forms
