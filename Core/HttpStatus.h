// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <optional>

class QNetworkReply;

namespace Quintrel::VideoDownload::Core {

// The HTTP status of a reply, and the words in which a message quotes it.
class HttpStatus {
public:
    // The status code of the answer, or none while (or when) no answer head has arrived.
    static std::optional<int> Code(const QNetworkReply& reply);
    // True when an answer has arrived and its status is outside 2xx.
    static bool IsFailure(const QNetworkReply& reply);
    // For example "HTTP status 404 (Not Found)".
    static QString Describe(const QNetworkReply& reply);
};

} // namespace Quintrel::VideoDownload::Core
