// SPDX-License-Identifier: MIT

#pragma once

#include "ReleaseSite.h"
#include "ToolRelease.h"

#include <QString>

#include <optional>

namespace Quintrel::VideoDownload::Core {

// What a tool's release page names as its newest version, asked with a short wait: an unreachable
// site (offline) must not hold up the download that asked.
class LatestVersion {
public:
    static constexpr int TimeoutMilliseconds = 5'000;

    // The version of the newest release's tag; none when the site did not answer in time or named
    // no release. Runs the event loop while it waits.
    static std::optional<QString> Of(const ToolRelease& release, const ReleaseSite& site,
                                     int timeoutMilliseconds = TimeoutMilliseconds);
    // Whether named is a later version than installed, number by number ("2026.10.02" after
    // "2026.08.19"); an installed version that is no number is taken as older.
    static bool IsNewer(const QString& named, const QString& installed);
};

} // namespace Quintrel::VideoDownload::Core
