// SPDX-License-Identifier: MIT

#include "WaitDisplay.h"

#include "WaitState.h"

#include "Host/Platform/Application.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace Quintrel::Windows::Forms::Widgets {

// Shows a wait's caption above a busy bar until the shared state reports that the work is done.
// The constructor registers the dialog as the state's listener, WaitState::Finish queues
// WorkFinished on it from the worker thread, and the destructor unregisters it. Rejecting only
// ends the dialog here; it does not tell the work to stop.
WaitDisplay::WaitDisplay(std::shared_ptr<WaitState> waitState, const QString& caption, bool canCancel)
    : QDialog()
    , state(std::move(waitState))
    , cancellable(canCancel)
{
    setWindowTitle(Platform::Application::ProductName());
    setWindowFlag(Qt::WindowCloseButtonHint, cancellable);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* captionLabel = new QLabel(caption, this);
    captionLabel->setObjectName(QStringLiteral("caption"));
    // The caption may hold a video's title, which is text, never markup.
    captionLabel->setTextFormat(Qt::PlainText);
    captionLabel->setWordWrap(true);

    auto* busy = new QProgressBar(this);
    // An equal minimum and maximum of 0 makes the bar show motion instead of a percentage.
    busy->setRange(0, 0);
    busy->setTextVisible(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(captionLabel);
    layout->addWidget(busy);
    if (cancellable) {
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::rejected, this, &WaitDisplay::reject);
        layout->addWidget(buttons);
    }
    setMinimumWidth(320);
    // This must happen before the work starts: Finish posts nothing while no listener is set, so
    // work that ended earlier would leave the dialog waiting.
    state->SetListener(this);
}

WaitDisplay::~WaitDisplay()
{
    state->SetListener(nullptr);
}

void WaitDisplay::WorkFinished()
{
    accept();
}

void WaitDisplay::reject()
{
    // Escape and the window manager's close both come here.
    if (cancellable)
        QDialog::reject();
}

} // namespace Quintrel::Windows::Forms::Widgets
