// SPDX-License-Identifier: MIT

#include "ClipboardMonitor.h"

#include "Host/Forms/ExceptionGuard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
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
    ExceptionGuard::Run([this] { emit ClipboardChanged(ClipboardChangedEventArgs(CurrentText())); });
}

// Asked for the text alone: asking first whether the content has text makes Qt list every format it
// could convert, image plugins included, even for an empty clipboard, which the program would pay
// for at every start.
QString ClipboardMonitor::CurrentText()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    return data ? data->text() : QString();
}

} // namespace Quintrel::Windows::Forms::Widgets
