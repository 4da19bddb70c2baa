// SPDX-License-Identifier: MIT

#pragma once

#include "ChunkedBody.h"
#include "ResponseHead.h"

#include <QAbstractSocket>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

class QNetworkAccessManager;
class QTcpSocket;

namespace Quintrel::VideoDownload::Core {

// One GET over HTTP/1.1 or HTTPS, on a connection of its own, read by this process itself so that
// what a server sends is bounded as it arrives: the answer's head to a size, the body to the read
// buffer. Behaves as Qt's own replies do where callers look: the status and headers come with
// metaDataChanged, redirects are followed by the request's policy (with redirected), cookies go to
// and come from the manager's jar, a status of 400 or more is an error once the body is there,
// abort() and the transfer time-out end it with OperationCanceledError, finished comes once.
class HttpReply : public QNetworkReply {
    Q_OBJECT

public:
    // True on a reply whose answer had more header bytes than allowed; the head is cut off there,
    // and the reply ends right after its metaDataChanged unless a slot of that signal ended it.
    static constexpr auto HeadCutOffAttribute = static_cast<QNetworkRequest::Attribute>(QNetworkRequest::User + 1);

    HttpReply(const QNetworkRequest& request, QNetworkAccessManager& manager, qsizetype maximumHeadSize);
    ~HttpReply() override;

    void abort() override;
    qint64 bytesAvailable() const override;
    bool isSequential() const override { return true; }
    void setReadBufferSize(qint64 size) override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;

private:
    enum class Phase { Head, Body, Done };

    void Connect();
    void Send();
    void ReadSocket();
    qsizetype TakeHead(QByteArrayView bytes);
    void OnHeadComplete();
    bool FollowsRedirect();
    void Publish();
    void StartBody();
    void TakeBody(QByteArrayView bytes);
    void OnPeerClosed();
    void OnEndOfStream();
    void OnSocketError(QAbstractSocket::SocketError error);
    void SaveCookies();
    void Complete();
    void Fail(NetworkError code, const QString& text);
    void End();
    void RetireSocket();
    void ScheduleRead();
    qint64 Room() const;
    void RestartTransferTimer();

    QNetworkAccessManager& owner;
    qsizetype maximumHeadSize;
    std::optional<QNetworkProxy> directProxy;
    std::unique_ptr<QTcpSocket> socket;
    // The connections of the redirects before, closed.
    std::vector<std::unique_ptr<QTcpSocket>> retired;
    Phase phase = Phase::Head;
    std::optional<ResponseHead> head;
    std::optional<ChunkedBody> chunks;
    // Bytes of the body still to come when the answer said how many; -1 until the connection closes.
    qint64 remaining = -1;
    QByteArray body;
    bool peerClosed = false;
    bool readScheduled = false;
    int redirects = 0;
    QTimer transferTimer;
};

} // namespace Quintrel::VideoDownload::Core
