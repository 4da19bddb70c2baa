// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <exception>
#include <optional>

class QWidget;

namespace Quintrel::Windows::Forms {

// Modal message boxes in front of their owner's window (the active window when none is given);
// the product name is the caption where none is given.
class MessageDisplay {
public:
    // An empty caption counts as none: a box without a title tells the user nothing.
    static void ShowMessage(const QString& text, const std::optional<QString>& caption = std::nullopt,
                            QWidget* owner = nullptr);
    // Shows the exception's message (what(), UTF-8) as an error.
    static void ShowError(const std::exception& error, QWidget* owner = nullptr);
    // For a catch (...): the message of a standard exception, otherwise that an unknown error occurred.
    static void ShowError(const std::exception_ptr& error, QWidget* owner = nullptr);
};

} // namespace Quintrel::Windows::Forms
