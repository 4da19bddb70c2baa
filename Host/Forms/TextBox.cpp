// SPDX-License-Identifier: MIT

#include "TextBox.h"

#include "FirstLineValidator.h"

namespace Quintrel::Windows::Forms {

TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent)
{
    setValidator(new FirstLineValidator(this));
}

QString TextBox::Text() const
{
    return text();
}

void TextBox::SetText(const QString& value)
{
    setText(value);
}

int TextBox::MaxLength() const
{
    return maxLength();
}

void TextBox::SetMaxLength(int length)
{
    setMaxLength(length);
}

} // namespace Quintrel::Windows::Forms
