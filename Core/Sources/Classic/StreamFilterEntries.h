// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstdint>

namespace Quintrel::VideoDownload::Core {

// The save dialog's filter entry of each format code, one "description|pattern|" pair each, for
// the video itself and for its audio track. No two entries read the same, so that the user can
// tell streams apart that look alike.
class StreamFilterEntries {
    Q_DECLARE_TR_FUNCTIONS(StreamFilterEntries)

public:
    // The empty text for a format that has no entry in that mode.
    static QString Entry(std::uint8_t itag, bool audio);

private:
    static QString VideoEntry(std::uint8_t itag);
    static QString AudioEntry(std::uint8_t itag);
};

} // namespace Quintrel::VideoDownload::Core
