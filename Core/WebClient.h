// SPDX-License-Identifier: MIT

#pragma once

#include "RetrySchedule.h"
#include "TransferClient.h"
#include "TransferTiming.h"

#include <QElapsedTimer>
#include <QNetworkRequest>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkCookieJar;

namespace Quintrel::VideoDownload::Core {

class FileTransfer;

// Downloads one address into a file in the background and reports progress and completion as
// signals on the thread the client lives on, which needs an event loop. One transfer at a time;
// the completion comes exactly once per started transfer, always from the event loop (never inside
// a call of this class), and no signal comes after the client is destroyed. A connection lost or
// stalled before the whole file came is taken up again where the file ends, when the server
// accepts ranges; the waits and what the transfer does are told as statuses.
class WebClient : public TransferClient {
    Q_OBJECT

public:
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

    // Read when a transfer starts.
    TransferTiming Timing;

protected:
    // The request for an address. This base sends and keeps no cookies, follows redirects that
    // are no less safe, speaks HTTP/1.1 and asks for the bytes as they are stored.
    virtual QNetworkRequest GetWebRequest(const QUrl& address);
    // Lets this client's requests use a jar that others may share; the jar must have no parent.
    void UseCookieJar(const std::shared_ptr<QNetworkCookieJar>& jar);

private:
    void UseOwnManager();
    void StartAttempt();
    void OnHeaders();
    void OnReadyRead();
    void OnFinished();
    void TryAgainLater(const QString& cause);
    void OnTick();
    void Finish();
    void DeliverCompletion();
    QString RetryStatus() const;

    // Declared in this order so that the transfer goes before the managers, and a manager before
    // the jar it uses.
    std::shared_ptr<QNetworkCookieJar> cookieJar;
    // A client with a jar of its own, or on a thread other than the application's, has a manager
    // of its own; the others share the process's.
    std::unique_ptr<QNetworkAccessManager> ownManager;
    QNetworkAccessManager* manager;
    std::unique_ptr<FileTransfer> transfer;
    QUrl transferAddress;
    std::optional<RetrySchedule> schedule;
    // Runs between two attempts; the transfer is waiting while it does.
    QTimer retryTimer;
    // What the user reads while a loss is being mended: why, and when the next attempt comes.
    QString retryCause;
    // Once a second while a transfer runs, for the statuses that change with time.
    QTimer ticker;
    QElapsedTimer sinceData;
};

} // namespace Quintrel::VideoDownload::Core
