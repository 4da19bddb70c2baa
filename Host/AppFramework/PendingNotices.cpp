// SPDX-License-Identifier: MIT

#include "PendingNotices.h"

#include "MessageService.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace Quintrel::AppFramework {

namespace {

// User-interface thread only: Post hands its text over through the event loop.
QPointer<QWidget>& Shell()
{
    static QPointer<QWidget> shell;
    return shell;
}

QStringList& Waiting()
{
    static QStringList waiting;
    return waiting;
}

} // namespace

void PendingNotices::Post(const QString& text)
{
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            application, [text] { Deliver(text); }, Qt::QueuedConnection);
}

void PendingNotices::ShellShown(QWidget* shell)
{
    Shell() = shell;
    // After the show has finished: a box opened inside it would stand before an empty window.
    QMetaObject::invokeMethod(shell, &PendingNotices::ShowWaiting, Qt::QueuedConnection);
}

void PendingNotices::Deliver(const QString& text)
{
    Waiting().append(text);
    if (Shell() && Shell()->isVisible())
        ShowWaiting();
}

void PendingNotices::ShowWaiting()
{
    while (!Waiting().isEmpty() && Shell())
        MessageService::Error(Waiting().takeFirst(), std::nullopt, QVariant(), Shell());
}

} // namespace Quintrel::AppFramework
