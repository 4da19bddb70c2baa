#pragma once

#include <QString>

#include <exception>
#include <optional>

namespace Quintrel::Windows::Forms {

// Modal message boxes owned by the active window; the product name is the caption where none is given.
class MessageDisplay {
public:
    // An empty caption counts as none: a box without a title tells the user nothing.
    static void ShowMessage(const QString& text, const std::optional<QString>& caption = std::nullopt);
    // Shows the exception's message (what(), UTF-8) as an error.
    static void ShowError(const std::exception& error);
};

} // namespace Quintrel::Windows::Forms
