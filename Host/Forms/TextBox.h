// SPDX-License-Identifier: MIT

#pragma once

#include <QLineEdit>

namespace Quintrel::Windows::Forms {

// A one-line text box; the maximum length bounds what can be typed or pasted into it, and of a text
// with several lines it keeps the first.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);
};

} // namespace Quintrel::Windows::Forms
