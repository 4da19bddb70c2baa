#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace Quintrel::AppFramework {

// Questions and error reports of the view models, as modal boxes owned by the active window,
// with the product name as caption.
class MessageService {
public:
    // A yes/no question; true for yes. Closing the box answers no.
    static bool Confirm(const QString& text);
    // An error box: the text, the second text beneath it, and the object's text as details.
    static void Error(const QString& text, const std::optional<QString>& secondText = std::nullopt,
                      const QVariant& object = QVariant());
};

} // namespace Quintrel::AppFramework
