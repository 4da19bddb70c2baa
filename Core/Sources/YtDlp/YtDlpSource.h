// SPDX-License-Identifier: MIT

#pragma once

#include "YtDlpExecutable.h"

#include "Core/Sources/IStreamSource.h"

namespace Quintrel::VideoDownload::Core {

// yt-dlp: any web address its extractors know, looked up once (`-J`) and downloaded from that
// answer, through the proxy the program's own requests take.
class YtDlpSource : public IStreamSource {
public:
    // cookiesFromBrowser: the browser whose cookies yt-dlp takes, empty for none.
    YtDlpSource(YtDlpExecutable ytDlp, int lookupMilliseconds, QString cookiesFromBrowser = QString());

    // yt-dlp's extractors decide what an address is: any http or https address is taken as given.
    QString Accept(const QString& address) const override;
    QString WaitCaption() const override;
    // Ends yt-dlp and its children at the cancel rather than letting them run to the time limit.
    std::shared_ptr<const ISourceVideo> LookUp(
        const QString& address, const Framework::Threading::CancellationToken& cancellation) const override;

private:
    YtDlpExecutable executable;
    int lookupMilliseconds;
    QString cookiesFromBrowser;
};

} // namespace Quintrel::VideoDownload::Core
