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
    writer = std::make_unique<FileWriter>(descriptor);
}

FileTransfer::~FileTransfer()
{
    if (reply == nullptr)
        return;
    if (reply->isRunning())
        reply->abort();
    reply->deleteLater();
}

void FileTransfer::Start(QNetworkReply* started)
{
    reply = started;
    reply->setReadBufferSize(ReadBufferSize);
}

std::optional<DownloadProgressChangedEventArgs> FileTransfer::WriteAvailable()
{
    if (writer->Backlog() > FileWriter::BacklogLimit)
        return std::nullopt;
    return HandOver();
}

std::optional<DownloadProgressChangedEventArgs> FileTransfer::HandOver()
{
    if (cancelled || writeFailure || reply->bytesAvailable() == 0)
        return std::nullopt;
    // An error page is no part of the file; it is read and dropped so that the reply can finish.
    if (HttpStatus::IsFailure(*reply)) {
        reply->skip(reply->bytesAvailable());
        return std::nullopt;
    }
    QByteArray data = reply->readAll();
    bytesWritten += data.size();
    writer->Write(std::move(data));
    return DownloadProgressChangedEventArgs(bytesWritten, ExpectedLength());
}

void FileTransfer::WriteFailed(const QString& reason)
{
    if (writeFailure)
        return;
    writeFailure = reason;
    if (reply->isRunning())
        reply->abort();
}

void FileTransfer::Cancel()
{
    if (!reply->isRunning())
        return;
    cancelled = true;
    reply->abort();
}

std::optional<DownloadProgressChangedEventArgs> FileTransfer::Close()
{
    const std::optional<DownloadProgressChangedEventArgs> progress = HandOver();
    writer->Close();
    return progress;
}

AsyncCompletedEventArgs FileTransfer::Outcome() const
{
    if (cancelled)
        return AsyncCompletedEventArgs(true, std::nullopt);
    return AsyncCompletedEventArgs(false, Error());
}

qint64 FileTransfer::ExpectedLength() const
{
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    return length.isValid() ? length.toLongLong() : -1;
}

std::optional<TransferException> FileTransfer::Error() const
{
    if (writeFailure)
        return TransferException(tr("The file \"%1\" could not be written: %2.").arg(fileName, *writeFailure),
                                 fileName);
    if (const std::optional<RefusedRedirect> redirect = RefusedRedirect::Of(*reply))
        return RedirectError(*redirect);
    if (HttpStatus::IsFailure(*reply))
        return TransferException(tr("The server answered with %1.").arg(HttpStatus::Describe(*reply)));
    // Only the request's transfer time-out aborts a reply that nobody cancelled.
    if (reply->error() == QNetworkReply::OperationCanceledError)
        return TransferException(tr("The download stopped: no data arrived for %1 seconds.")
                                     .arg(reply->request().transferTimeout() / 1000.0));
    const qint64 expected = ExpectedLength();
    const bool closed = reply->error() == QNetworkReply::RemoteHostClosedError;
    if ((closed || reply->error() == QNetworkReply::NoError) && expected >= 0 && bytesWritten < expected)
        return TransferException(
            tr("The connection was closed after %1 of %2 bytes.").arg(ByteCount(bytesWritten), ByteCount(expected)));
    if (closed)
        return TransferException(tr("The connection was closed after %1 bytes.").arg(ByteCount(bytesWritten)));
    if (const std::optional<QString> proxyFailure = ProxyFailure::Describe(*reply))
        return TransferException(*proxyFailure);
    if (reply->error() != QNetworkReply::NoError)
        return TransferException(tr("The download failed: %1.").arg(reply->errorString()));
    return std::nullopt;
}

TransferException FileTransfer::RedirectError(const RefusedRedirect& redirect)
{
    if (redirect.reason == RefusedRedirect::Reason::TooMany)
        return TransferException(
            tr("The server redirected the download too often (%1 times in a row).").arg(redirect.limit));
    return TransferException(
        tr("The server redirected the download to \"%1\", which is not a web address.").arg(redirect.target));
}

} // namespace Quintrel::VideoDownload::Core
