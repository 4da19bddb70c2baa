// SPDX-License-Identifier: MIT

#pragma once

#include "ClipboardChangedEventArgs.h"

#include <QObject>

namespace Quintrel::Windows::Forms::Widgets {

// The process-wide notification of clipboard changes, on the user-interface thread. Each handler is
// handed its own copy of the new text, so it may keep it or run queued. What a handler run inside
// the notification throws (connected directly, the default on this thread) is shown as an error.
class ClipboardMonitor : public QObject {
    Q_OBJECT
public:
    // Created on first use, as a child of the application object (which must exist by then).
    static ClipboardMonitor& Instance();
    // The clipboard's text now; empty when it holds none.
    static QString CurrentText();

signals:
    void ClipboardChanged(const Quintrel::Windows::Forms::Widgets::ClipboardChangedEventArgs& e);

private:
    explicit ClipboardMonitor(QObject* parent);
    void OnDataChanged();
};

} // namespace Quintrel::Windows::Forms::Widgets
