// SPDX-License-Identifier: MIT

#include "UserCancelException.h"

namespace Quintrel::Framework::ComponentModel {

// Gives the exception its fixed message, which what() returns to a handler.
UserCancelException::UserCancelException()
    : std::runtime_error("The operation was cancelled.")
{
}

} // namespace Quintrel::Framework::ComponentModel
