// SPDX-License-Identifier: MIT

#include "StreamSource.h"

#include "Properties/Settings.h"

#include <array>

namespace Quintrel::VideoDownload::Presentation {

namespace {

constexpr std::array<StreamSource::Kind, 3> Kinds{StreamSource::Kind::Automatic, StreamSource::Kind::Classic,
                                                  StreamSource::Kind::YtDlp};

} // namespace

StreamSource::Kind StreamSource::Chosen()
{
    const QString stored = Properties::Settings::Default().StreamSource().trimmed();
    for (const Kind kind : Kinds) {
        if (stored.compare(Name(kind), Qt::CaseInsensitive) == 0)
            return kind;
    }
    return Kind::Automatic;
}

void StreamSource::Choose(Kind kind)
{
    Properties::Settings::Default().SetStreamSource(Name(kind));
}

QString StreamSource::Name(Kind kind)
{
    switch (kind) {
    case Kind::Classic:
        return QStringLiteral("classic");
    case Kind::YtDlp:
        return QStringLiteral("yt-dlp");
    case Kind::Automatic:
        break;
    }
    return QStringLiteral("automatic");
}

} // namespace Quintrel::VideoDownload::Presentation
