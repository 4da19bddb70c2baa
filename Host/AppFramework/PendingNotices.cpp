// SPDX-License-Identifier: MIT

#include "PendingNotices.h"

#include "MessageService.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <deque>

namespace Quintrel::AppFramework {

namespace {

// User-interface thread only: Post hands its text over through the event loop.
QPointer<QWidget>& Shell()
{
    static QPointer<QWidget> shell;
    return shell;
}

struct Notice {
    QString text;
    bool isError = true;
};

std::deque<Notice>& Waiting()
{
    static std::deque<Notice> waiting;
    return waiting;
}

} // namespace

void PendingNotices::Post(const QString& text)
{
    Queue(text, true);
}

void PendingNotices::PostInformation(const QString& text)
{
    Queue(text, false);
}

void PendingNotices::Queue(const QString& text, bool isError)
{
    if (QCoreApplication* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            application, [text, isError] { Deliver(text, isError); }, Qt::QueuedConnection);
}

void PendingNotices::ShellShown(QWidget* shell)
{
    Shell() = shell;
    // After the show has finished: a box opened inside it would stand before an empty window.
    QMetaObject::invokeMethod(shell, &PendingNotices::ShowWaiting, Qt::QueuedConnection);
}

void PendingNotices::Deliver(const QString& text, bool isError)
{
    Waiting().push_back({text, isError});
    if (Shell() && Shell()->isVisible())
        ShowWaiting();
}

void PendingNotices::ShowWaiting()
{
    while (!Waiting().empty() && Shell()) {
        const Notice notice = Waiting().front();
        Waiting().pop_front();
        if (notice.isError)
            MessageService::Error(notice.text, std::nullopt, QVariant(), Shell());
        else
            MessageService::Inform(notice.text, Shell());
    }
}

} // namespace Quintrel::AppFramework
