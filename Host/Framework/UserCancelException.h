// SPDX-License-Identifier: MIT

#pragma once

#include <stdexcept>

namespace Quintrel::Framework::ComponentModel {

// Thrown where the user cancelled a wait; callers take it as a quiet end, not as a failure.
class UserCancelException : public std::runtime_error {
public:
    UserCancelException();
};

} // namespace Quintrel::Framework::ComponentModel
