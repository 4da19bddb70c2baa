// SPDX-License-Identifier: MIT

#include "MessageDisplay.h"

#include "Host/Platform/Application.h"
#include "Host/Platform/PlainMessageBox.h"

#include <QCoreApplication>

namespace Quintrel::Windows::Forms {

namespace {

// Shows text or an exception in a modal box with a single OK button. ShowMessage and both
// ShowError overloads end here, where a missing or empty caption gives way to the product name.
// The exception_ptr overload first unwraps its exception and hands a standard one to the other
// overload.
void ShowBox(QMessageBox::Icon icon, const QString& text, const std::optional<QString>& caption, QWidget* owner)
{
    const QString title = caption && !caption->isEmpty() ? *caption : Platform::Application::ProductName();
    Platform::PlainMessageBox::Exec(icon, title, text, QMessageBox::Ok, owner);
}

} // namespace

void MessageDisplay::ShowMessage(const QString& text, const std::optional<QString>& caption, QWidget* owner)
{
    ShowBox(QMessageBox::Information, text, caption, owner);
}

void MessageDisplay::ShowError(const std::exception& error, QWidget* owner)
{
    ShowBox(QMessageBox::Critical, QString::fromUtf8(error.what()), std::nullopt, owner);
}

void MessageDisplay::ShowError(const std::exception_ptr& error, QWidget* owner)
{
    try {
        // Rethrowing lets the handlers below sort the exception by type. The pointer must hold an
        // exception, as std::rethrow_exception does not accept a null one.
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        ShowError(known, owner);
    } catch (...) {
        ShowBox(QMessageBox::Critical,
                QCoreApplication::translate("MessageDisplay", "An unknown error occurred. The last action may not "
                                                              "have been completed."),
                std::nullopt, owner);
    }
}

} // namespace Quintrel::Windows::Forms
