#include "MessageService.h"

#include "Host/Platform/Application.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>

namespace Quintrel::AppFramework {

namespace {

QMessageBox::StandardButton ShowBox(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
                                    const std::optional<QString>& secondText = std::nullopt,
                                    const QString& details = QString())
{
    // Guarded: the box is deleted with its owner should the owner go while the box is open.
    QPointer<QMessageBox> box = new QMessageBox(icon, Platform::Application::ProductName(), text, buttons,
                                                QApplication::activeWindow());
    const auto deleteBox = qScopeGuard([&box] { delete box.data(); });
    if (secondText)
        box->setInformativeText(*secondText);
    if (!details.isEmpty())
        box->setDetailedText(details);
    const int answer = box->exec();
    return box ? static_cast<QMessageBox::StandardButton>(answer) : QMessageBox::NoButton;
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
