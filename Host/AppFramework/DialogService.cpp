// SPDX-License-Identifier: MIT

#include "DialogService.h"

namespace Quintrel::AppFramework {

std::unique_ptr<FolderBrowser> DialogService::CreateFolderBrowser(FormViewModel* viewModel)
{
    // The view model is the fallback owner; one passed to ShowDialog comes first.
    return std::make_unique<FolderBrowser>(viewModel);
}

} // namespace Quintrel::AppFramework
