// SPDX-License-Identifier: MIT

#pragma once

#include "Core/TransferClient.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <functional>
#include <vector>

namespace Quintrel::VideoDownload::Core {

// Records what a client reports, in order, and whether every report came on the recorder's thread.
class TransferRecorder : public QObject {
public:
    explicit TransferRecorder(TransferClient& client);

    // Runs the event loop until a completion has come or the time is up; true when it came.
    bool WaitForCompletion(int timeoutMilliseconds = 20'000);
    // Runs the event loop until a marker posted now has come, so that everything queued before it
    // has arrived: what has not come by then was not on its way.
    static void DeliverQueued();

    std::vector<DownloadProgressChangedEventArgs> progress;
    std::vector<AsyncCompletedEventArgs> completions;
    std::vector<QString> statuses;
    bool reportOnAnotherThread = false;
    bool progressAfterCompletion = false;
    // Called after each progress report is recorded.
    std::function<void(const DownloadProgressChangedEventArgs&)> onProgress;
    // Called after each status is recorded.
    std::function<void(const QString&)> onStatus;
    // Called after the completion is recorded.
    std::function<void(const AsyncCompletedEventArgs&)> onCompletion;

private:
    void CheckThread();
};

} // namespace Quintrel::VideoDownload::Core
