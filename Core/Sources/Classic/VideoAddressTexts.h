// SPDX-License-Identifier: MIT

#pragma once

#include <QLatin1StringView>

namespace Quintrel::VideoDownload::Core {

// The fixed texts by which pasted addresses are recognised and rewritten into the video service's
// canonical watch page, http://youtube.com/watch?v=ID. Their lengths are part of the rewrite rules.
class VideoAddressTexts {
public:
    static constexpr QLatin1StringView BasePrefix{"http://"};
    // Normalize swaps this for BasePrefix first, so the longer prefixes below need only their http
    // form.
    static constexpr QLatin1StringView AlternativePrefix{"https://"};
    static constexpr QLatin1StringView FirstMarker{"youtube.com/"};
    static constexpr QLatin1StringView SecondMarker{"youtu.be/"};
    static constexpr QLatin1StringView CanonicalFragment{"youtube.com/watch?v="};
    static constexpr QLatin1StringView GeneralFragment{"www.youtube.com"};
    static constexpr QLatin1StringView GeneralReplacement{"youtube.com"};
    // The prefix decides whether the rule applies, the fragment after it is what gets replaced:
    // "youtube.com/v/ID" turns into "youtube.com/watch?v=ID".
    static constexpr QLatin1StringView FirstRewritePrefix{"http://youtube.com/v/"};
    static constexpr QLatin1StringView FirstRewriteFragment{"youtube.com/v/"};
    static constexpr QLatin1StringView SecondRewritePrefix{"http://youtube.com/watch#"};
    // Moves the id out of the part after '#', which is not sent to a server, into the query:
    // "watch#!v=ID" becomes "watch?&v=ID".
    static constexpr QLatin1StringView SecondRewriteFragment{"tube.com/watch#!v="};
    static constexpr QLatin1StringView SecondRewriteReplacement{"tube.com/watch?&v="};
    // Ends before the query, so that "watch?v=" and "watch?&v=" both count as a watch page.
    static constexpr QLatin1StringView CanonicalPrefix{"http://youtube.com/watch"};
};

// An edit that changes a text's length stops the build here; one that keeps the length goes
// unnoticed.
static_assert(VideoAddressTexts::BasePrefix.size() == 7);
static_assert(VideoAddressTexts::AlternativePrefix.size() == 8);
static_assert(VideoAddressTexts::FirstMarker.size() == 12);
static_assert(VideoAddressTexts::SecondMarker.size() == 9);
static_assert(VideoAddressTexts::CanonicalFragment.size() == 20);
static_assert(VideoAddressTexts::GeneralFragment.size() == 15);
static_assert(VideoAddressTexts::GeneralReplacement.size() == 11);
static_assert(VideoAddressTexts::FirstRewritePrefix.size() == 21);
static_assert(VideoAddressTexts::FirstRewriteFragment.size() == 14);
static_assert(VideoAddressTexts::SecondRewritePrefix.size() == 25);
// As long as its replacement, so this rewrite leaves the address's length unchanged.
static_assert(VideoAddressTexts::SecondRewriteFragment.size() == 18);
static_assert(VideoAddressTexts::SecondRewriteReplacement.size() == 18);
static_assert(VideoAddressTexts::CanonicalPrefix.size() == 24);

} // namespace Quintrel::VideoDownload::Core
