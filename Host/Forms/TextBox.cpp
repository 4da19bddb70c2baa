// SPDX-License-Identifier: MIT

#include "TextBox.h"

#include "FirstLineValidator.h"

namespace Quintrel::Windows::Forms {

// Gives a QLineEdit its own FirstLineValidator, which Qt consults when the text is edited.
TextBox::TextBox(QWidget* parent)
    : QLineEdit(parent)
{
    setValidator(new FirstLineValidator(this));
}

} // namespace Quintrel::Windows::Forms
