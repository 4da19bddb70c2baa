// SPDX-License-Identifier: MIT

#include "ApplicationSettingsBase.h"

namespace System::Configuration {

// Hands construction to the common base and adds nothing of its own.
ApplicationSettingsBase::ApplicationSettingsBase()
    : ApplicationSettingsBaseCommon()
{
}

} // namespace System::Configuration
