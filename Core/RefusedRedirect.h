// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <optional>

class QNetworkReply;

namespace Quintrel::VideoDownload::Core {

// A redirect that a reply did not follow, and why: the messages say what happened instead of
// quoting the 3xx status that was the last answer.
class RefusedRedirect {
public:
    enum class Reason {
        // The target is no http or https address (a file: address, say, or none that can be read).
        NotAWebAddress,
        // The reply had already followed as many redirects as its request allows.
        TooMany,
    };

    // None when the reply did not end on a refused redirect.
    static std::optional<RefusedRedirect> Of(const QNetworkReply& reply);

    Reason reason;
    // The Location the server sent, as it sent it.
    QString target;
    // How many redirects the request allows.
    int limit;
};

} // namespace Quintrel::VideoDownload::Core
