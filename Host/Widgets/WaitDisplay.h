// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>

#include <memory>

namespace Quintrel::Windows::Forms::Widgets {

class WaitState;

// The modal display of a running wait: the caption, a busy indicator and, when the wait may be
// cancelled, a Cancel button. It ends with Accepted when the work finished and Rejected on cancel;
// a wait that may not be cancelled refuses to be closed.
class WaitDisplay : public QDialog {
    Q_OBJECT
public:
    WaitDisplay(std::shared_ptr<WaitState> state, const QString& caption, bool cancellable);
    ~WaitDisplay() override;

    void WorkFinished();
    void reject() override;

private:
    std::shared_ptr<WaitState> state;
    bool cancellable;
};

} // namespace Quintrel::Windows::Forms::Widgets
