// SPDX-License-Identifier: MIT

#pragma once

#include "AsyncCompletedEventArgs.h"
#include "DownloadProgressChangedEventArgs.h"

#include <QObject>
#include <QString>

#include <optional>

namespace Quintrel::VideoDownload::Core {

// What a download job holds of the client that transfers its stream into a file, whichever way
// the client transfers it: progress while bytes arrive, then exactly one completion, both on the
// client's thread and from its event loop; no signal after the client is destroyed.
class TransferClient : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Stops a running transfer; its completion then reports Cancelled.
    virtual void CancelAsync() = 0;
    // True from the start of a transfer until its completion has been delivered.
    virtual bool IsBusy() const = 0;
    // True when the finished download takes the place of the file it was given (a new file under
    // that name) rather than being written into it.
    virtual bool ReplacesFile() const { return false; }
    // A folder of the transfer's own that it removes when it ends, with all its work files in it.
    virtual std::optional<QString> WorkFolder() const { return std::nullopt; }

signals:
    void DownloadProgressChanged(const Quintrel::VideoDownload::Core::DownloadProgressChangedEventArgs& e);
    // A word for the user on what the transfer waits for before its bytes come.
    void StatusReported(const QString& text);
    void DownloadFileCompleted(const Quintrel::VideoDownload::Core::AsyncCompletedEventArgs& e);
};

} // namespace Quintrel::VideoDownload::Core
