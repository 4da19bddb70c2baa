// SPDX-License-Identifier: MIT

#include "StreamSource.h"

#include "Properties/Settings.h"

namespace Quintrel::VideoDownload::Presentation {

// Keeps the user's choice of source in the settings as text: both directions use
// Core::SourceRegistry's names, so a stored choice reads back as the same kind.
StreamSource::Kind StreamSource::Chosen()
{
    return Core::SourceRegistry::FromName(Properties::Settings::Default().StreamSource());
}

void StreamSource::Choose(Kind kind)
{
    Properties::Settings::Default().SetStreamSource(Core::SourceRegistry::Name(kind));
}

} // namespace Quintrel::VideoDownload::Presentation
