// SPDX-License-Identifier: MIT

#include "YtDlpSource.h"

#include "YtDlpLookup.h"
#include "YtDlpProxy.h"
#include "YtDlpSourceVideo.h"
#include "YtDlpTexts.h"

#include "Core/Sources/AddressRefusedException.h"

#include <QUrl>

#include <utility>

namespace Quintrel::VideoDownload::Core {

// Joins the program's source interface to yt-dlp. Accept checks and normalises what the user
// typed; LookUp runs yt-dlp on an address and wraps the answer in a video object. The proxy is
// found once per lookup and handed on to that object, so that the download takes the same way.
YtDlpSource::YtDlpSource(YtDlpExecutable ytDlp, int lookupTimeoutMilliseconds, QString browser)
    : executable(std::move(ytDlp))
    , lookupMilliseconds(lookupTimeoutMilliseconds)
    , cookiesFromBrowser(std::move(browser))
{
}

QString YtDlpSource::Accept(const QString& address) const
{
    const QString given = address.trimmed();
    const QUrl url(given, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        throw AddressRefusedException(YtDlpTexts::NotAWebAddress(given), YtDlpTexts::NotAWebAddressCaption());
    // Percent-encoded, so the strict parse in LookUp accepts it again.
    return url.toString(QUrl::FullyEncoded);
}

QString YtDlpSource::WaitCaption() const
{
    return YtDlpTexts::WaitCaption();
}

std::shared_ptr<const ISourceVideo> YtDlpSource::LookUp(
    const QString& address, const Framework::Threading::CancellationToken& cancellation) const
{
    const QString proxy = YtDlpProxy::For(QUrl(address, QUrl::StrictMode));
    YtDlpLookup lookup(executable, proxy);
    lookup.SetTimeout(lookupMilliseconds);
    if (!cookiesFromBrowser.isEmpty())
        lookup.SetCookiesFromBrowser(cookiesFromBrowser);
    YtDlpVideo video = lookup.Run(address, cancellation);
    return std::make_shared<YtDlpSourceVideo>(std::move(video), address, executable, proxy, lookup.Warnings());
}

} // namespace Quintrel::VideoDownload::Core
