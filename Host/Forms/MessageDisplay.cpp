#include "MessageDisplay.h"

#include "Host/Platform/Application.h"

#include <QApplication>
#include <QMessageBox>

namespace Quintrel::Windows::Forms {

namespace {

void ShowBox(QMessageBox::Icon icon, const QString& text, const std::optional<QString>& caption)
{
    const QString title = caption && !caption->isEmpty() ? *caption : Platform::Application::ProductName();
    QMessageBox box(icon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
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
