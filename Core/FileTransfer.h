// SPDX-License-Identifier: MIT

#pragma once

#include "AsyncCompletedEventArgs.h"
#include "DownloadProgressChangedEventArgs.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <optional>

class QNetworkReply;

namespace Quintrel::VideoDownload::Core {

class RefusedRedirect;

// One download of a reply's body into a file: the open file, the reply, and what has been written.
// The owner connects the reply's signals and calls in; this class emits nothing.
class FileTransfer {
    Q_DECLARE_TR_FUNCTIONS(FileTransfer)

public:
    // Creates the file or empties it; throws TransferException when it cannot.
    explicit FileTransfer(const QString& targetFileName);
    // Aborts a reply still running, without any signal reaching the owner's slots (the owner
    // disconnects them first), and leaves the partial file.
    ~FileTransfer();
    FileTransfer(const FileTransfer&) = delete;
    FileTransfer& operator=(const FileTransfer&) = delete;

    // Takes the reply of the request, which must not have run its event loop yet.
    void Start(QNetworkReply* reply);
    QNetworkReply* Reply() const { return reply; }

    // Writes what has arrived into the file; none when nothing was written. A write failure aborts
    // the reply, whose finished signal comes inside this call.
    std::optional<DownloadProgressChangedEventArgs> WriteAvailable();
    // Aborts a running reply; its finished signal comes inside this call.
    void Cancel();
    // Closes the file once the reply has finished.
    void Close();
    // The outcome, once closed.
    AsyncCompletedEventArgs Outcome() const;

private:
    // Writes all of data or fails with the file's error set; counts what was written.
    bool WriteWhole(const QByteArray& data);
    qint64 ExpectedLength() const;
    std::optional<TransferException> Error() const;
    static TransferException RedirectError(const RefusedRedirect& redirect);

    QString fileName;
    QFile file;
    QNetworkReply* reply = nullptr;
    qint64 bytesWritten = 0;
    bool cancelled = false;
    std::optional<QString> writeFailure;
};

} // namespace Quintrel::VideoDownload::Core
