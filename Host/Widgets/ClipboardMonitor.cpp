// SPDX-License-Identifier: MIT

#include "ClipboardMonitor.h"

#include "Host/Forms/ExceptionGuard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

namespace Quintrel::Windows::Forms::Widgets {

ClipboardMonitor& ClipboardMonitor::Instance()
{
    // A QPointer rather than a plain static: the monitor goes with the application object, and a
    // later application gets a fresh one.
    static QPointer<ClipboardMonitor> instance;
    if (!instance)
        instance = new ClipboardMonitor(QGuiApplication::instance());
    return *instance;
}

ClipboardMonitor::ClipboardMonitor(QObject* parent)
    : QObject(parent)
{
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &ClipboardMonitor::OnDataChanged);
}

void ClipboardMonitor::OnDataChanged()
{
    ExceptionGuard::Run([this] {
        emit ClipboardChanged(ClipboardChangedEventArgs(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard)));
    });
}

} // namespace Quintrel::Windows::Forms::Widgets
