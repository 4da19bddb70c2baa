#include "MessageService.h"

#include "Host/Platform/Application.h"

#include <QApplication>
#include <QMessageBox>

namespace Quintrel::AppFramework {

namespace {

QMessageBox::StandardButton ShowBox(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
                                const std::optional<QString>& secondText = std::nullopt,
                                const QString& details = QString())
{
    QMessageBox box(icon, Platform::Application::ProductName(), text, buttons, QApplication::activeWindow());
    if (secondText)
        box.setInformativeText(*secondText);
    if (!details.isEmpty())
        box.setDetailedText(details);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

bool MessageService::Confirm(const QString& text)
{
    return ShowBox(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void MessageService::Error(const QString& text, const std::optional<QString>& secondText, const QVariant& object)
{
    ShowBox(QMessageBox::Critical, text, QMessageBox::Ok, secondText, object.toString());
}

} // namespace Quintrel::AppFramework
