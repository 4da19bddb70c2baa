// SPDX-License-Identifier: MIT

#pragma once

#include "FolderBrowser.h"

#include <memory>

namespace Quintrel::AppFramework {

class FormViewModel;

// Creates the dialogs a view model shows.
class DialogService {
public:
    static std::unique_ptr<FolderBrowser> CreateFolderBrowser(FormViewModel* viewModel);
};

} // namespace Quintrel::AppFramework
