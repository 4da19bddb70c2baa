// SPDX-License-Identifier: MIT

#include "ClassicAddress.h"

#include "VideoAddressTexts.h"

namespace Quintrel::VideoDownload::Core {

QString ClassicAddress::Normalize(QString address)
{
    if (address.startsWith(VideoAddressTexts::AlternativePrefix))
        address = VideoAddressTexts::BasePrefix + address.mid(VideoAddressTexts::AlternativePrefix.size());
    else if (!address.startsWith(VideoAddressTexts::BasePrefix))
        address.prepend(VideoAddressTexts::BasePrefix);
    address = RewriteToCanonical(address, VideoAddressTexts::SecondMarker);
    address.replace(VideoAddressTexts::GeneralFragment, VideoAddressTexts::GeneralReplacement);
    if (address.startsWith(VideoAddressTexts::FirstRewritePrefix))
        address = RewriteToCanonical(address, VideoAddressTexts::FirstRewriteFragment);
    else if (address.startsWith(VideoAddressTexts::SecondRewritePrefix))
        address.replace(VideoAddressTexts::SecondRewriteFragment, VideoAddressTexts::SecondRewriteReplacement);
    return address;
}

bool ClassicAddress::IsWatchPage(const QString& normalized)
{
    return normalized.startsWith(VideoAddressTexts::CanonicalPrefix);
}

// Replaces every fragment by the canonical one. The canonical fragment opens the query, so a query
// that followed the old fragment (youtu.be/ID?t=42) goes on with '&' instead of starting a second
// one, which would make "?t=42" part of the video id.
QString ClassicAddress::RewriteToCanonical(const QString& address, QLatin1StringView fragment)
{
    QString result;
    qsizetype from = 0;
    qsizetype found = address.indexOf(fragment);
    while (found >= 0) {
        result += QStringView(address).mid(from, found - from);
        result += VideoAddressTexts::CanonicalFragment;
        from = found + fragment.size();
        found = address.indexOf(fragment, from);
        const qsizetype query = address.indexOf(QLatin1Char('?'), from);
        if (query >= 0 && (found < 0 || query < found)) {
            result += QStringView(address).mid(from, query - from);
            result += QLatin1Char('&');
            from = query + 1;
        }
    }
    result += QStringView(address).mid(from);
    return result;
}

} // namespace Quintrel::VideoDownload::Core
