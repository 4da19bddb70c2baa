// SPDX-License-Identifier: MIT

#pragma once

#include "Host/AppFramework/ApplicationSettingsBaseCommon.h"

namespace System::Configuration {

// The base of this library's settings classes: the framework stores and loads their values.
class ApplicationSettingsBase : public Quintrel::AppFramework::ApplicationSettingsBaseCommon {
protected:
    ApplicationSettingsBase();
};

} // namespace System::Configuration
