// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <utility>

namespace Quintrel::Windows::Forms::Widgets {

// The new clipboard content, handed to the handlers of ClipboardMonitor::ClipboardChanged. It holds
// its own copy of the text, so a handler may keep it, or be called later, after the clipboard has
// changed again.
class ClipboardChangedEventArgs {
public:
    explicit ClipboardChangedEventArgs(QString clipboardText)
        : text(std::move(clipboardText))
    {
    }

    // The clipboard's text; empty when it holds none (an image, or nothing at all).
    const QString& Text() const { return text; }

private:
    QString text;
};

} // namespace Quintrel::Windows::Forms::Widgets
