// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <optional>

class QNetworkReply;

namespace Quintrel::VideoDownload::Core {

// The words for a reply that failed at the proxy rather than at the server: with a proxy in use,
// the program never connects to the server itself, so a connection that cannot be made is the
// proxy's, and the message must name the proxy the user set, not the server.
class ProxyFailure {
public:
    // For example "The proxy 127.0.0.1:3128 could not be reached: Connection refused.", or none
    // when the failure is not the proxy's.
    static std::optional<QString> Describe(const QNetworkReply& reply);
};

} // namespace Quintrel::VideoDownload::Core
