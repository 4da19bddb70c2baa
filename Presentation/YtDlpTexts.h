// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QString>

namespace Quintrel::VideoDownload::Presentation {

// What the download job tells the user when yt-dlp is the stream source, translated.
class YtDlpTexts {
    Q_DECLARE_TR_FUNCTIONS(YtDlpTexts)

public:
    static QString NotAWebAddress(const QString& address);
    static QString NotAWebAddressCaption();
    static QString WaitCaption();
    static QString FindCaption();
    // yt-dlp is the chosen source and none is there: how to install it and where to set its path.
    static QString NotFound();
};

} // namespace Quintrel::VideoDownload::Presentation
