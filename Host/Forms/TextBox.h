// SPDX-License-Identifier: MIT

#pragma once

#include <QLineEdit>

namespace Quintrel::Windows::Forms {

// A one-line text box; MaxLength bounds what can be typed or pasted into it, and of a text with
// several lines it keeps the first.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    QString Text() const;
    void SetText(const QString& text);
    int MaxLength() const;
    void SetMaxLength(int length);
};

} // namespace Quintrel::Windows::Forms
