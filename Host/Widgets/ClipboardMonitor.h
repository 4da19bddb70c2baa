// SPDX-License-Identifier: MIT

#pragma once

#include "ClipboardChangedEventArgs.h"

#include <QObject>

namespace Quintrel::Windows::Forms::Widgets {

// The process-wide notification of clipboard changes. Handlers run on the user-interface thread
// and should connect directly: the content they are handed does not outlive the call. What a
// handler throws is shown as an error.
class ClipboardMonitor : public QObject {
    Q_OBJECT
public:
    // Created on first use, as a child of the application object (which must exist by then).
    static ClipboardMonitor& Instance();

signals:
    void ClipboardChanged(const Quintrel::Windows::Forms::Widgets::ClipboardChangedEventArgs& e);

private:
    explicit ClipboardMonitor(QObject* parent);
    void OnDataChanged();
};

} // namespace Quintrel::Windows::Forms::Widgets
