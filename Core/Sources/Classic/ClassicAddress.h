// SPDX-License-Identifier: MIT

#pragma once

#include <QLatin1StringView>
#include <QString>

namespace Quintrel::VideoDownload::Core {

// The rules by which a pasted address becomes the video service's canonical watch page.
class ClassicAddress {
public:
    // The canonical watch page of a pasted address, as far as its form is known.
    static QString Normalize(QString address);
    // Whether a normalised address is a watch page the service can be asked about.
    static bool IsWatchPage(const QString& normalized);

private:
    static QString RewriteToCanonical(const QString& address, QLatin1StringView fragment);
};

} // namespace Quintrel::VideoDownload::Core
