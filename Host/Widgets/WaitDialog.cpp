#include "WaitDialog.h"

#include "WaitDisplay.h"

#include "Host/Framework/UserCancelException.h"

#include <QApplication>
#include <QPointer>
#include <QScopeGuard>

namespace Quintrel::Windows::Forms::Widgets {

void WaitDialog::Wait(const std::shared_ptr<WaitState>& state, const QString& caption, bool cancellable,
                      const std::function<void()>& startWorker)
{
    // Guarded: the owner may be destroyed during the wait, and the display with it.
    QPointer<WaitDisplay> display = new WaitDisplay(state, caption, cancellable, QApplication::activeWindow());
    const auto closeDisplay = qScopeGuard([&display] { delete display.data(); });
    startWorker();
    if (display->exec() != QDialog::Accepted)
        throw Framework::ComponentModel::UserCancelException();
}

} // namespace Quintrel::Windows::Forms::Widgets
