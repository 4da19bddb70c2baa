// SPDX-License-Identifier: MIT

#pragma once

#include "AsyncCompletedEventArgs.h"
#include "DownloadProgressChangedEventArgs.h"
#include "FileWriter.h"
#include "HeaderLimit.h"
#include "ResumableAnswer.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QPointer>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

class QNetworkRequest;

namespace Quintrel::VideoDownload::Core {

class RefusedRedirect;

// One download of a body into a file, over one request or, after a lost connection, several: the
// file's writer, the current reply, and what has been handed to the writer. The owner connects the
// signals of the reply and of the writer and calls in; this class emits nothing. While the writer
// is behind, the reply's bytes wait in the reply, whose bounded buffer then holds the sender back.
class FileTransfer {
    Q_DECLARE_TR_FUNCTIONS(FileTransfer)

public:
    // What the headers of an answer mean for the file.
    enum class Answer {
        // The body goes on where the file ends (or, for the first answer, begins it).
        Continues,
        // The server sent the whole file again; the file starts over with it.
        StartsOver,
        // The server sent a part of a file other than the one begun; the reply is aborted, and the
        // next request asks for the whole file.
        Changed,
        // A failure status or none: the body is not the file's.
        NotTheFile,
    };

    // Creates the file or empties it; throws TransferException when it cannot.
    explicit FileTransfer(const QString& targetFileName);
    // Aborts a reply still running, without any signal reaching the owner's slots (the owner
    // disconnects them first), and leaves the partial file.
    ~FileTransfer();
    FileTransfer(const FileTransfer&) = delete;
    FileTransfer& operator=(const FileTransfer&) = delete;

    // Asks for what the file lacks: the whole file, or the rest once a server that accepts ranges
    // has sent a part of it.
    void Ask(QNetworkRequest& request) const;
    // Takes the reply of the request made with Ask, which must not have run its event loop yet;
    // its headers must come within headerTime.
    void Start(QNetworkReply* reply, std::chrono::milliseconds headerTime);
    QNetworkReply* Reply() const { return reply; }

    FileWriter& Writer() { return *writer; }

    // Once the reply's headers have come.
    Answer TakeHeaders();
    // Hands what has arrived to the writer, unless the writer is behind; none when nothing was
    // handed over.
    std::optional<DownloadProgressChangedEventArgs> WriteAvailable();
    // The writer's failure: a running reply is aborted, and its finished signal comes inside this call.
    void WriteFailed(const QString& reason);
    // Aborts a running reply, whose finished signal comes inside this call, or ends the transfer
    // between two requests; does nothing once Close has been called.
    void Cancel();
    // Once the reply has finished: hands the rest to the writer.
    std::optional<DownloadProgressChangedEventArgs> TakeRest();
    // Once the reply has finished and its rest has been taken: true when a new request may mend
    // how it ended (the connection was lost, or stalled, before the whole file had come).
    bool MayTryAgain() const;
    // True when the reply ended because no data came for its transfer time-out.
    bool Stalled() const;
    qint64 BytesWritten() const { return bytesWritten; }
    // The writer then closes the file.
    void Close();
    // The outcome, once the writer has closed the file.
    AsyncCompletedEventArgs Outcome() const;

private:
    std::optional<DownloadProgressChangedEventArgs> HandOver();
    bool TakesBody() const;
    bool AskedForRest() const;
    qint64 ExpectedLength() const;
    std::optional<TransferException> Error() const;
    static TransferException RedirectError(const RefusedRedirect& redirect);

    QString fileName;
    std::unique_ptr<FileWriter> writer;
    QPointer<QNetworkReply> reply;
    std::unique_ptr<HeaderLimit> headerLimit;
    // What the answer that began the file said of it.
    std::optional<ResumableAnswer> answer;
    bool askedForRest = false;
    Answer current = Answer::NotTheFile;
    bool changed = false;
    qint64 bytesWritten = 0;
    bool cancelled = false;
    bool closed = false;
    std::optional<QString> writeFailure;
};

} // namespace Quintrel::VideoDownload::Core
