// SPDX-License-Identifier: MIT

#pragma once

#include "Machine.h"

#include <QCoreApplication>
#include <QString>

namespace Quintrel::VideoDownload::Core {

// One tool as its publisher releases it: the repository of its releases, the file for this
// machine, and how the release proves that file.
struct ToolRelease {
    Q_DECLARE_TR_FUNCTIONS(ToolRelease)

public:
    enum class Proof {
        // A list of SHA-256 sums (SHA2-256SUMS) signed with the publisher's key (SHA2-256SUMS.sig).
        SignedSums,
        // An archive with its SHA-256 beside it (NAME.sha256sum); the archive holds the program.
        ArchiveSum,
    };

    // The name of the program in the tools' folder: "yt-dlp", "deno".
    QString Name;
    // "owner/name".
    QString Repository;
    // The release's file for this machine; empty when it has none (Unavailable says why).
    QString Asset;
    Proof Check = Proof::SignedSums;
    QString Unavailable;

    static constexpr const char* StableYtDlp = "yt-dlp/yt-dlp";
    static constexpr const char* NightlyYtDlp = "yt-dlp/yt-dlp-nightly-builds";

    // yt-dlp's standalone build for this machine, else its zipimport file when python3 3.10 or
    // later is there, else none.
    static ToolRelease YtDlp(bool nightly);
    static ToolRelease YtDlp(bool nightly, const Machine& machine);
    static ToolRelease Deno();
    // A tag as a version: "v2.9.10" gives "2.9.10".
    static QString VersionOfTag(const QString& tag);
};

} // namespace Quintrel::VideoDownload::Core
