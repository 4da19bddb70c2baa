#include "MessageDisplay.h"

#include "Host/Platform/Application.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>

namespace Quintrel::Windows::Forms {

namespace {

void ShowBox(QMessageBox::Icon icon, const QString& text, const std::optional<QString>& caption)
{
    const QString title = caption && !caption->isEmpty() ? *caption : Platform::Application::ProductName();
    // Guarded: the box is deleted with its owner should the owner go while the box is open.
    QPointer<QMessageBox> box = new QMessageBox(icon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    const auto deleteBox = qScopeGuard([&box] { delete box.data(); });
    box->exec();
}

} // namespace

void MessageDisplay::ShowMessage(const QString& text, const std::optional<QString>& caption)
{
    ShowBox(QMessageBox::Information, text, caption);
}

void MessageDisplay::ShowError(const std::exception& error)
{
    ShowBox(QMessageBox::Critical, QString::fromUtf8(error.what()), std::nullopt);
}

} // namespace Quintrel::Windows::Forms
