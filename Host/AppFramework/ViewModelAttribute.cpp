// SPDX-License-Identifier: MIT

#include "ViewModelAttribute.h"

namespace Quintrel::AppFramework {

ViewModelAttribute::ViewModelAttribute(Factory createViewModel)
    : factory(std::move(createViewModel))
{
}

std::unique_ptr<FormViewModel> ViewModelAttribute::CreateViewModel() const
{
    // Each call runs the factory again and hands the caller a new view model to own.
    return factory();
}

} // namespace Quintrel::AppFramework
