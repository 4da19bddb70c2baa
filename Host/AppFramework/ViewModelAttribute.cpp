// SPDX-License-Identifier: MIT

#include "ViewModelAttribute.h"

namespace Quintrel::AppFramework {

ViewModelAttribute::ViewModelAttribute(Factory factory)
    : factory(std::move(factory))
{
}

std::unique_ptr<FormViewModel> ViewModelAttribute::CreateViewModel() const
{
    return factory();
}

} // namespace Quintrel::AppFramework
