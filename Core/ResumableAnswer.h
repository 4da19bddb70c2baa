// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QtGlobal>

class QNetworkReply;
class QNetworkRequest;

namespace Quintrel::VideoDownload::Core {

// What a transfer's whole answer said of its file, by which a later answer to a range request is
// known to carry the rest of that very file.
class ResumableAnswer {
public:
    // From an answer that carries the whole file from its first byte.
    static ResumableAnswer Of(const QNetworkReply& reply);

    // The server accepts ranges and said how long the file is.
    bool CanResume() const { return acceptsRanges && length > 0; }
    // The whole file's length; -1 when the server did not say.
    qint64 Length() const { return length; }
    // Asks for the bytes from offset on, and for the whole file instead should it have changed.
    void AskForRest(QNetworkRequest& request, qint64 offset) const;
    // True when a partial answer carries the bytes from offset to the end of this very file.
    bool ContinuesAt(const QNetworkReply& reply, qint64 offset) const;

private:
    bool acceptsRanges = false;
    qint64 length = -1;
    QByteArray entityTag;
    QByteArray lastModified;
};

} // namespace Quintrel::VideoDownload::Core
