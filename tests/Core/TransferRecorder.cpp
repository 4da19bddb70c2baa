// SPDX-License-Identifier: MIT

#include "TransferRecorder.h"

#include <QEventLoop>
#include <QTimer>

namespace Quintrel::VideoDownload::Core {

// Turns the client's signals into data a test can read afterwards: each handler checks the thread,
// appends to its vector, then calls the optional hook. Handlers run on the reporting thread and
// take no lock.
TransferRecorder::TransferRecorder(TransferClient& client)
{
    // Direct, so that a report made on another thread is seen there.
    connect(
        &client, &TransferClient::DownloadProgressChanged, this,
        [this](const DownloadProgressChangedEventArgs& e) {
            CheckThread();
            // Tested before the report is stored; once true it stays true, however many reports
            // follow.
            progressAfterCompletion = progressAfterCompletion || !completions.empty();
            progress.push_back(e);
            if (onProgress)
                onProgress(e);
        },
        Qt::DirectConnection);
    connect(
        &client, &TransferClient::StatusReported, this,
        [this](const QString& text) {
            CheckThread();
            statuses.push_back(text);
            if (onStatus)
                onStatus(text);
        },
        Qt::DirectConnection);
    connect(
        &client, &TransferClient::DownloadFileCompleted, this,
        [this](const AsyncCompletedEventArgs& e) {
            CheckThread();
            completions.push_back(e);
            if (onCompletion)
                onCompletion(e);
        },
        Qt::DirectConnection);
}

bool TransferRecorder::WaitForCompletion(int timeoutMilliseconds)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(timeoutMilliseconds);
    // A completion recorded earlier returns at once. Otherwise each pass blocks until an event
    // comes, and the timer's expiry is itself such an event, so the wait cannot outlast it for
    // long.
    while (completions.empty() && timer.isActive())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    return !completions.empty();
}

void TransferRecorder::DeliverQueued()
{
    QEventLoop loop;
    // Queued because quit() has no effect before exec() runs.
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    loop.exec();
}

void TransferRecorder::CheckThread()
{
    // thread() is the thread the recorder belongs to.
    if (QThread::currentThread() != thread())
        reportOnAnotherThread = true;
}

} // namespace Quintrel::VideoDownload::Core
