// SPDX-License-Identifier: MIT

#pragma once

#include "ToolException.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace Quintrel::VideoDownload::Core {

// One request to a release site, with the event loop: into memory, into a file (hashed as it
// arrives), or only for the address a redirect names. Every address and every redirect must be one
// ReleaseSite::MayFetch allows. A server that sends nothing for the stall time fails the request.
// The completion runs exactly once, from the event loop, unless this object goes first.
class ReleaseFetch : public QObject {
    Q_OBJECT

public:
    static constexpr int StallMilliseconds = 30'000;
    // Lists, signatures and release pages are small; more is no answer of a release site.
    static constexpr qint64 LargestText = qint64{1024} * 1024;

    using Completion = std::function<void(const std::optional<ToolException>& error)>;

    explicit ReleaseFetch(QNetworkAccessManager* manager, QObject* parent = nullptr);
    ~ReleaseFetch() override;

    void SetStallTimeout(int milliseconds) { stallMilliseconds = milliseconds; }

    // The address the answer redirects to (Target), without following it.
    void FetchRedirect(const QUrl& address, Completion done);
    // The body, up to LargestText (Bytes).
    void FetchText(const QUrl& address, Completion done);
    // The body into file, open for writing, with progress and its SHA-256 (Sha256).
    void FetchFile(const QUrl& address, QFile* file, Completion done);
    // Only the length of the body, as the server states it (Size; -1 when it states none).
    void FetchSize(const QUrl& address, Completion done);
    // Ends the request; the completion reports Step::Cancelled.
    void Cancel();

    const QUrl& Target() const { return target; }
    const QByteArray& Bytes() const { return bytes; }
    // Lower-case hexadecimal.
    QByteArray Sha256() const { return hash.result().toHex(); }
    qint64 Received() const { return received; }
    qint64 Size() const { return size; }

signals:
    // total: -1 while the size is unknown.
    void Progress(qint64 received, qint64 total);

private:
    enum class Mode { Redirect, Text, File, Size };

    void Start(const QUrl& address, Mode fetchMode, Completion done);
    void OnReadyRead();
    void OnFinished();
    void Fail(const ToolException& error);
    void Complete(const std::optional<ToolException>& error);
    ToolException NetworkError() const;

    QNetworkAccessManager* manager;
    QPointer<QNetworkReply> reply;
    QTimer stall;
    int stallMilliseconds = StallMilliseconds;
    Mode mode = Mode::Text;
    Completion completion;
    QUrl address;
    QUrl target;
    QByteArray bytes;
    QFile* file = nullptr;
    QCryptographicHash hash{QCryptographicHash::Sha256};
    qint64 received = 0;
    qint64 size = -1;
    std::optional<ToolException> failure;
};

} // namespace Quintrel::VideoDownload::Core
