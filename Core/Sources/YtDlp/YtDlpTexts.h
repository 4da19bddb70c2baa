// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QString>

namespace Quintrel::VideoDownload::Core {

// What a download tells the user when yt-dlp is the stream source, translated.
class YtDlpTexts {
    Q_DECLARE_TR_FUNCTIONS(YtDlpTexts)

public:
    static QString NotAWebAddress(const QString& address);
    static QString NotAWebAddressCaption();
    static QString WaitCaption();
    static QString FindCaption();
};

} // namespace Quintrel::VideoDownload::Core
