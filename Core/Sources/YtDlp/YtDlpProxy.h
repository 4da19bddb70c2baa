// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace Quintrel::VideoDownload::Core {

// The proxy this program uses for an address, in the form of yt-dlp's --proxy, so that yt-dlp
// goes the way the program's own requests go.
class YtDlpProxy {
public:
    // "http://HOST:PORT" or "socks5://HOST:PORT"; "" for a direct connection, which also keeps
    // yt-dlp off the environment's proxy. A proxy's user name and password are left out: a
    // command line is readable by every user of the machine.
    static QString For(const QUrl& address);
};

} // namespace Quintrel::VideoDownload::Core
