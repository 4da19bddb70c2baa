// SPDX-License-Identifier: MIT

#pragma once

class QNetworkAccessManager;

namespace Quintrel::VideoDownload::Core {

// The process's one network manager for the transfers, which every download's client on the
// application's thread goes through: they share its connections, its proxy and its single network
// thread. A manager serves only the thread it lives on, so work on another thread (the lookups,
// which run under their waits) makes a manager of its own.
class NetworkAccess {
public:
    // The application thread's manager, made on first use and gone with the application object;
    // null on any other thread, or without an application object.
    static QNetworkAccessManager* OfApplicationThread();
};

} // namespace Quintrel::VideoDownload::Core
