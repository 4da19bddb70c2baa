// SPDX-License-Identifier: MIT

#pragma once

namespace Quintrel::AppFramework {

// How a command's action runs when the command is executed.
enum class CommandDispatchMode {
    Direct = 0, // at once, inside Execute
    Queued = 1, // from the event loop, after the current event (e.g. a click) has been handled
};

// When a command's can-execute state is looked at again.
enum class CommandStateUpdateMode {
    OnDemand = 0,          // whenever someone asks
    OnPropertyChanged = 1, // also after each property change of its view model, announced by CanExecuteChanged
};

} // namespace Quintrel::AppFramework
