// SPDX-License-Identifier: MIT

#pragma once

#include "TransferClient.h"

#include <QNetworkRequest>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkCookieJar;

namespace Quintrel::VideoDownload::Core {

class FileTransfer;

// Downloads one address into a file in the background and reports progress and completion as
// signals on the thread the client lives on, which needs an event loop. One transfer at a time;
// the completion comes exactly once per started transfer, always from the event loop (never inside
// a call of this class), and no signal comes after the client is destroyed.
class WebClient : public TransferClient {
    Q_OBJECT

public:
    // No data for this long ends a transfer with an error, as on the old platform.
    static constexpr int ReadTimeoutMilliseconds = 300'000;

    explicit WebClient(QObject* parent = nullptr);
    ~WebClient() override;

    // Creates or empties the file at once, starts the transfer and returns. Throws
    // TransferException when the file cannot be created, when the address is not an absolute
    // one, or while another transfer of this client runs. A status outside 2xx, a body shorter
    // than its length or a time-out comes as the completion's error.
    void DownloadFileAsync(const QUrl& address, const QString& fileName);
    // Stops a running transfer; its completion then reports Cancelled. The partial file stays.
    void CancelAsync() override;
    bool IsBusy() const override;

protected:
    // The request for an address. This base sends and keeps no cookies, follows redirects that
    // are no less safe, speaks HTTP/1.1 and asks for the bytes as they are stored.
    virtual QNetworkRequest GetWebRequest(const QUrl& address);
    // Lets this client's requests use a jar that others may share; the jar must have no parent.
    void UseCookieJar(const std::shared_ptr<QNetworkCookieJar>& jar);

private:
    void UseOwnManager();
    void OnReadyRead();
    void OnFinished();
    void DeliverCompletion();

    // Declared in this order so that the transfer goes before the managers, and a manager before
    // the jar it uses.
    std::shared_ptr<QNetworkCookieJar> cookieJar;
    // A client with a jar of its own, or on a thread other than the application's, has a manager
    // of its own; the others share the process's.
    std::unique_ptr<QNetworkAccessManager> ownManager;
    QNetworkAccessManager* manager;
    std::unique_ptr<FileTransfer> transfer;
};

} // namespace Quintrel::VideoDownload::Core
