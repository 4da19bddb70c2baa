// SPDX-License-Identifier: MIT

#pragma once

#include "AppContext.h"

namespace Quintrel::AppFramework {

// Base of an application's own context class T, so that Default yields it with its own type.
template <typename T>
class AppContextCommonGeneric : public AppContext {
public:
    // The process's context, or null before it was created.
    static T* Default() { return static_cast<T*>(AppContext::Current()); }
};

} // namespace Quintrel::AppFramework
