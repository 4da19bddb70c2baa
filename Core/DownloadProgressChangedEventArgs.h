// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

namespace Quintrel::VideoDownload::Core {

// One progress report of a file transfer.
class DownloadProgressChangedEventArgs {
public:
    // totalBytes is -1 when the server sent no length; the percentage then stays 0.
    DownloadProgressChangedEventArgs(qint64 receivedBytes, qint64 totalBytes)
        : bytesReceived(receivedBytes)
        , totalBytesToReceive(totalBytes)
    {
    }

    // The share of the expected total received so far, 0 to 100.
    int ProgressPercentage() const
    {
        if (totalBytesToReceive <= 0)
            return 0;
        return static_cast<int>(qMin<qint64>(100, bytesReceived * 100 / totalBytesToReceive));
    }
    qint64 BytesReceived() const { return bytesReceived; }
    qint64 TotalBytesToReceive() const { return totalBytesToReceive; }

private:
    qint64 bytesReceived;
    qint64 totalBytesToReceive;
};

} // namespace Quintrel::VideoDownload::Core
