// SPDX-License-Identifier: MIT

#pragma once

#include "AsyncCompletedEventArgs.h"
#include "DownloadProgressChangedEventArgs.h"
#include "FileWriter.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

namespace Quintrel::VideoDownload::Core {

class RefusedRedirect;

// One download of a reply's body into a file: the file's writer, the reply, and what has been
// handed to the writer. The owner connects the signals of the reply and of the writer and calls
// in; this class emits nothing. While the writer is behind, the reply's bytes wait in the reply,
// whose bounded buffer then holds the sender back.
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

    FileWriter& Writer() { return *writer; }

    // Hands what has arrived to the writer, unless the writer is behind; none when nothing was
    // handed over.
    std::optional<DownloadProgressChangedEventArgs> WriteAvailable();
    // The writer's failure: the reply is aborted, and its finished signal comes inside this call.
    void WriteFailed(const QString& reason);
    // Aborts a running reply; its finished signal comes inside this call.
    void Cancel();
    // Once the reply has finished: hands the rest to the writer, which then closes the file.
    std::optional<DownloadProgressChangedEventArgs> Close();
    // The outcome, once the writer has closed the file.
    AsyncCompletedEventArgs Outcome() const;

private:
    std::optional<DownloadProgressChangedEventArgs> HandOver();
    qint64 ExpectedLength() const;
    std::optional<TransferException> Error() const;
    static TransferException RedirectError(const RefusedRedirect& redirect);

    QString fileName;
    std::unique_ptr<FileWriter> writer;
    QPointer<QNetworkReply> reply;
    qint64 bytesWritten = 0;
    bool cancelled = false;
    std::optional<QString> writeFailure;
};

} // namespace Quintrel::VideoDownload::Core
