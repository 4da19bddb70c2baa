#include "ApplicationSettingsBase.h"

namespace System::Configuration {

ApplicationSettingsBase::ApplicationSettingsBase()
    : ApplicationSettingsBaseCommon()
{
}

} // namespace System::Configuration
