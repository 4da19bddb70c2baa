// SPDX-License-Identifier: MIT

#pragma once

#include <QFrame>

namespace Quintrel::Windows::Forms {

// A sunken horizontal line that divides a form into sections.
class SeparatorLine : public QFrame {
    Q_OBJECT
public:
    explicit SeparatorLine(QWidget* parent = nullptr);
};

} // namespace Quintrel::Windows::Forms
