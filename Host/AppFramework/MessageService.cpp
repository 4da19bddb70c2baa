// SPDX-License-Identifier: MIT

#include "MessageService.h"

#include "Host/Platform/Application.h"
#include "Host/Platform/PlainMessageBox.h"

namespace Quintrel::AppFramework {

using Platform::PlainMessageBox;

// Puts questions, errors and notices to the user through PlainMessageBox::Exec under the product's
// name. Only Confirm uses the answer: Yes gives true, every other result false.
bool MessageService::Confirm(const QString& text, QWidget* owner)
{
    // No by default: the questions asked here guard something the user would lose on yes.
    return PlainMessageBox::Exec(QMessageBox::Question, Platform::Application::ProductName(), text,
                                 QMessageBox::Yes | QMessageBox::No, owner, QString(), QString(), QMessageBox::No)
           == QMessageBox::Yes;
}

void MessageService::Error(const QString& text, const std::optional<QString>& secondText, const QVariant& object,
                           QWidget* owner)
{
    // No second text and an invalid object both become empty strings; so does an object of a type
    // that QVariant cannot convert to text.
    PlainMessageBox::Exec(QMessageBox::Critical, Platform::Application::ProductName(), text, QMessageBox::Ok, owner,
                          secondText.value_or(QString()), object.toString());
}

void MessageService::Inform(const QString& text, QWidget* owner)
{
    PlainMessageBox::Exec(QMessageBox::Information, Platform::Application::ProductName(), text, QMessageBox::Ok, owner);
}

} // namespace Quintrel::AppFramework
