// SPDX-License-Identifier: MIT

#pragma once

class QMimeData;

namespace Quintrel::Windows::Forms::Widgets {

// The new clipboard content, handed to the handlers of ClipboardMonitor::ClipboardChanged. The
// data belongs to the clipboard and is valid only while the handler runs.
class ClipboardChangedEventArgs {
public:
    explicit ClipboardChangedEventArgs(const QMimeData* clipboardData)
        : dataObject(clipboardData)
    {
    }

    // Null when the platform has nothing to offer.
    const QMimeData* DataObject() const { return dataObject; }

private:
    const QMimeData* dataObject;
};

} // namespace Quintrel::Windows::Forms::Widgets
