// SPDX-License-Identifier: MIT

#include "FileTransfer.h"

#include "HttpStatus.h"
#include "ProxyFailure.h"
#include "RefusedRedirect.h"

#include "Audio/EmptiedFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <cerrno>
#include <cstring>

namespace Quintrel::VideoDownload::Core {

namespace {

// Enough for a few reads of the socket; when the receiving thread falls behind, the network
// stack stops reading and TCP holds the sender back instead of this process growing.
constexpr qint64 ReadBufferSize = qint64{1024} * 1024;
constexpr int PartialContent = 206;

// The locale is fixed, so 1234567 reads "1,234,567" whatever the user's settings are.
QString ByteCount(qint64 bytes)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(bytes);
}

} // namespace

FileTransfer::FileTransfer(const QString& targetFileName)
    : fileName(targetFileName)
{
    const int descriptor = Audio::EmptiedFile::Open(QFile::encodeName(targetFileName).toStdString());
    if (descriptor < 0)
        throw TransferException(tr("The file \"%1\" cannot be created: %2.")
                                    .arg(targetFileName, QString::fromLocal8Bit(std::strerror(errno))),
                                targetFileName);
    // The writer takes over the descriptor; its worker thread closes it after the last queued
    // piece.
    writer = std::make_unique<FileWriter>(descriptor);
}

FileTransfer::~FileTransfer()
{
    // The header limit was built on the reply, so it goes before the reply is aborted or handed
    // over for deletion.
    headerLimit.reset();
    if (reply == nullptr)
        return;
    if (reply->isRunning())
        reply->abort();
    reply->deleteLater();
}

void FileTransfer::Ask(QNetworkRequest& request) const
{
    if (AskedForRest())
        answer->AskForRest(request, bytesWritten);
}

bool FileTransfer::AskedForRest() const
{
    // With 6,000 bytes handed over from a resumable answer, the next request asks for the rest
    // from there. Without any bytes, or after a changed file, it asks for the whole file.
    return answer && answer->CanResume() && bytesWritten > 0 && !changed;
}

void FileTransfer::Start(QNetworkReply* started, std::chrono::milliseconds headerTime)
{
    headerLimit.reset();
    if (reply != nullptr)
        reply->deleteLater();
    // Read before changed is cleared: after a change Ask requested the whole file, and clearing
    // the flag first would record a request for the rest that was never made.
    askedForRest = AskedForRest();
    changed = false;
    // Until TakeHeaders has judged the new reply, HandOver drops its bytes instead of adding them
    // to the file.
    current = Answer::NotTheFile;
    reply = started;
    reply->setReadBufferSize(ReadBufferSize);
    headerLimit = std::make_unique<HeaderLimit>(*reply, headerTime);
}

FileTransfer::Answer FileTransfer::TakeHeaders()
{
    // A reply without any status code counts as a failure too, so its body never reaches the file.
    if (HttpStatus::IsFailure(*reply) || !HttpStatus::Code(*reply))
        return current = Answer::NotTheFile;
    if (askedForRest && answer->ContinuesAt(*reply, bytesWritten))
        return current = Answer::Continues;
    if (askedForRest && HttpStatus::Code(*reply) == PartialContent) {
        // Both values are set before abort, whose finished signal comes inside the call and finds
        // them in place. bytesWritten keeps its count, so the whole file sent next leads to
        // StartsOver.
        changed = true;
        current = Answer::Changed;
        reply->abort();
        return current;
    }
    answer = ResumableAnswer::Of(*reply);
    if (bytesWritten == 0)
        return current = Answer::Continues;
    // The emptying is queued behind the pieces already handed over, so old bytes still waiting are
    // written first and then cut off, before the new body follows.
    writer->StartOver();
    bytesWritten = 0;
    return current = Answer::StartsOver;
}

bool FileTransfer::TakesBody() const
{
    return current == Answer::Continues || current == Answer::StartsOver;
}

std::optional<DownloadProgressChangedEventArgs> FileTransfer::WriteAvailable()
{
    // Bytes left in the reply are not lost: the writer emits Drained once its backlog has fallen
    // to half the limit, and the owner can call again then.
    if (writer->Backlog() > FileWriter::BacklogLimit)
        return std::nullopt;
    return HandOver();
}

std::optional<DownloadProgressChangedEventArgs> FileTransfer::HandOver()
{
    if (cancelled || writeFailure || reply->bytesAvailable() == 0)
        return std::nullopt;
    // An error page, or a part of another file, is no part of the file; it is read and dropped so
    // that the reply can finish.
    if (!TakesBody()) {
        reply->skip(reply->bytesAvailable());
        return std::nullopt;
    }
    QByteArray data = reply->readAll();
    // Counts bytes handed to the writer, not bytes on the disk. Resuming from this count works
    // because the writer keeps the order of its queue.
    bytesWritten += data.size();
    writer->Write(std::move(data));
    return DownloadProgressChangedEventArgs(bytesWritten, ExpectedLength());
}

void FileTransfer::WriteFailed(const QString& reason)
{
    // The first reason is kept. It is stored before the abort, so that the finished handler
    // already sees a write failure and not a mere cancellation.
    if (writeFailure)
        return;
    writeFailure = reason;
    if (reply->isRunning())
        reply->abort();
}

void FileTransfer::Cancel()
{
    // After Close the outcome is no longer the user's to change: a late Cancel must not turn a
    // finished download into a cancelled one.
    if (closed)
        return;
    // Between two requests this flag is all that takes effect; MayTryAgain then returns false.
    cancelled = true;
    if (reply->isRunning())
        reply->abort();
}

std::optional<DownloadProgressChangedEventArgs> FileTransfer::TakeRest()
{
    // Goes past the backlog limit on purpose: a finished reply announces no more data, so what
    // stayed in it would be missing from the file.
    return HandOver();
}

bool FileTransfer::MayTryAgain() const
{
    if (cancelled || writeFailure)
        return false;
    // The next request asks for the whole file, so neither the old answer nor the abort's error
    // code matters.
    if (changed)
        return true;
    // Without an accepted first answer there is nothing to resume. A file that is complete, such
    // as 10,000 of 10,000 bytes, needs no further request whatever error ended the reply.
    if (!answer || !answer->CanResume() || bytesWritten >= answer->Length())
        return false;
    if (headerLimit->Failure())
        return headerLimit->TimedOut();
    if (RefusedRedirect::Of(*reply) || HttpStatus::IsFailure(*reply))
        return false;
    // NoError here means a reply that ended normally but too short, as a complete file has
    // returned above. OperationCanceledError can only be the transfer time-out, since the other
    // aborts have been sorted out by now.
    switch (reply->error()) {
    case QNetworkReply::NoError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyTimeoutError:
        return true;
    default:
        return false;
    }
}

bool FileTransfer::Stalled() const
{
    // A changed file and a missed header limit are ruled out first, because an aborted reply
    // carries the same error code as a stalled one.
    return !changed && !headerLimit->Failure() && reply->error() == QNetworkReply::OperationCanceledError;
}

void FileTransfer::Close()
{
    // The writer still works off its queue after this. A failure to close is signalled before
    // Closed, so Outcome is complete only after that signal.
    closed = true;
    writer->Close();
}

AsyncCompletedEventArgs FileTransfer::Outcome() const
{
    // Tested first, because the abort behind a cancellation would otherwise be reported as an
    // error.
    if (cancelled)
        return AsyncCompletedEventArgs(true, std::nullopt);
    return AsyncCompletedEventArgs(false, Error());
}

qint64 FileTransfer::ExpectedLength() const
{
    // The answer's length is that of the whole file. The header of a resumed reply covers only the
    // rest: 4,000 for a file of 10,000 bytes of which 6,000 are there.
    if (answer)
        return answer->Length();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    return length.isValid() ? length.toLongLong() : -1;
}

std::optional<TransferException> FileTransfer::Error() const
{
    // The order matters from here on: several causes abort the reply and leave the same error code
    // in it, so the causes recorded by this class are reported before the reply's own error is
    // read.
    if (writeFailure)
        return TransferException(tr("The file \"%1\" could not be written: %2.").arg(fileName, *writeFailure),
                                 fileName);
    if (const std::optional<QString> headers = headerLimit->Failure())
        return TransferException(*headers);
    if (changed)
        return TransferException(tr("The file on the server changed again and again during the download."));
    if (const std::optional<RefusedRedirect> redirect = RefusedRedirect::Of(*reply))
        return RedirectError(*redirect);
    if (HttpStatus::IsFailure(*reply))
        return TransferException(tr("The server answered with %1.").arg(HttpStatus::Describe(*reply)));
    // Only the request's transfer time-out aborts a reply that nobody cancelled.
    if (reply->error() == QNetworkReply::OperationCanceledError)
        return TransferException(tr("The download stopped: no data arrived for %1 seconds.")
                                     .arg(reply->request().transferTimeout() / 1000.0));
    const qint64 expected = ExpectedLength();
    const bool dropped = reply->error() == QNetworkReply::RemoteHostClosedError;
    // A reply can end without an error and still be short: 6,000 bytes of an expected 10,000 are a
    // failure here. A negative length means unknown and skips the comparison.
    if ((dropped || reply->error() == QNetworkReply::NoError) && expected >= 0 && bytesWritten < expected)
        return TransferException(
            tr("The connection was closed after %1 of %2 bytes.").arg(ByteCount(bytesWritten), ByteCount(expected)));
    if (dropped)
        return TransferException(tr("The connection was closed after %1 bytes.").arg(ByteCount(bytesWritten)));
    if (const std::optional<QString> proxyFailure = ProxyFailure::Describe(*reply))
        return TransferException(*proxyFailure);
    if (reply->error() != QNetworkReply::NoError)
        return TransferException(tr("The download failed: %1.").arg(reply->errorString()));
    return std::nullopt;
}

TransferException FileTransfer::RedirectError(const RefusedRedirect& redirect)
{
    // Any reason but TooMany gets the message about the address, so a new reason needs a branch of
    // its own.
    if (redirect.reason == RefusedRedirect::Reason::TooMany)
        return TransferException(
            tr("The server redirected the download too often (%1 times in a row).").arg(redirect.limit));
    return TransferException(
        tr("The server redirected the download to \"%1\", which is not a web address.").arg(redirect.target));
}

} // namespace Quintrel::VideoDownload::Core
