// SPDX-License-Identifier: MIT

#include "HelpWindow.h"

#include "Host/Platform/Application.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace Quintrel::AppFramework {

// Builds the whole window at once: a bold heading, the usage text and a Close button in one
// column, all owned by the window. Closing it deletes it, so it must be created with new, and
// whoever keeps a pointer needs one that turns null, as AppContext's QPointer does.
HelpWindow::HelpWindow(const QString& usageText, QWidget* owner)
    : QDialog(owner)
{
    setAttribute(Qt::WA_DeleteOnClose);
    const QString product = Platform::Application::ProductName();
    setWindowTitle(tr("%1 Help").arg(product));

    auto* heading = new QLabel(Platform::Application::NameAndVersion(), this);
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);
    heading->setObjectName(QStringLiteral("heading"));

    auto* usage = new QLabel(usageText, this);
    usage->setObjectName(QStringLiteral("usage"));
    usage->setWordWrap(true);
    usage->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so its click arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(usage);
    layout->addWidget(buttons);
    setMinimumWidth(360);
}

} // namespace Quintrel::AppFramework
