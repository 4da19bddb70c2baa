// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace Quintrel::VideoDownload::Presentation {

// The name the save dialog proposes for a video: its title with the extension of the entry the
// dialog starts on, as one name the file system takes. A title that would make a hidden or special
// name ("...", "~ mix", which the dialog would read as a home folder, or a path) gives the video's id.
class ProposedFileName {
public:
    // fallback stands in for an empty title, and for a special one when the page address has no
    // usable video id. extension is without the dot.
    static QString For(const QString& title, const QString& pageAddress, const QString& fallback,
                       const QString& extension);

private:
    static bool IsSpecial(const QString& name);
    static QString VideoIdOf(const QString& pageAddress);
    // The longest start of name, cut between two characters as a reader sees them, that takes no
    // more than bytes bytes of a file name.
    static QString CutToFit(const QString& name, qsizetype bytes);
};

} // namespace Quintrel::VideoDownload::Presentation
