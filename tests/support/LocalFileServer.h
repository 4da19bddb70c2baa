// SPDX-License-Identifier: MIT

#pragma once

#include "ThreadedTcpServer.h"

#include <QString>
#include <QUrl>

namespace Quintrel::VideoDownload::Core {

// A small HTTP server on a free port of 127.0.0.1 that serves the files of one folder with the
// content type of their extension, as a web server serves direct media files and DASH manifests. "/slow/NAME" sends
// NAME in pieces of 4 KiB every 50 ms. It runs on a thread of its own, so that a test may block
// its own thread while a child process downloads.
class LocalFileServer {
public:
    explicit LocalFileServer(const QString& folder);

    QUrl Address(const QString& path) const;

private:
    Testing::ThreadedTcpServer server;
};

} // namespace Quintrel::VideoDownload::Core
