// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QVariant>

#include <optional>

class QWidget;

namespace Quintrel::AppFramework {

// Questions and error reports of the view models, as modal boxes in front of their owner's window
// (the active window when none is given), with the product name as caption.
class MessageService {
public:
    // A yes/no question; true for yes. Closing the box, Escape and Enter answer no.
    static bool Confirm(const QString& text, QWidget* owner = nullptr);
    // An error box: the text, the second text beneath it, and the object's text as details.
    static void Error(const QString& text, const std::optional<QString>& secondText = std::nullopt,
                      const QVariant& object = QVariant(), QWidget* owner = nullptr);
    // A box that tells something done, with nothing to decide.
    static void Inform(const QString& text, QWidget* owner = nullptr);
};

} // namespace Quintrel::AppFramework
