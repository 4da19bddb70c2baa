// SPDX-License-Identifier: MIT

#pragma once

#include <QValidator>

namespace Quintrel::Windows::Forms {

// Keeps what comes before the first line break of whatever reaches a one-line box, typed, pasted,
// dropped or set: such a box shows a line break as nothing, yet would hand it on with its text.
class FirstLineValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
};

} // namespace Quintrel::Windows::Forms
