// SPDX-License-Identifier: MIT

#pragma once

#include "FormViewModel.h"

#include <functional>
#include <memory>

namespace Quintrel::AppFramework {

// A window's declaration of its view-model type: the framework creates that view model and
// attaches it when it creates the window.
class ViewModelAttribute {
public:
    template <typename TViewModel>
    static ViewModelAttribute Of()
    {
        return ViewModelAttribute([] { return std::make_unique<TViewModel>(); });
    }

    std::unique_ptr<FormViewModel> CreateViewModel() const;

private:
    using Factory = std::function<std::unique_ptr<FormViewModel>()>;
    explicit ViewModelAttribute(Factory createViewModel);

    Factory factory;
};

} // namespace Quintrel::AppFramework
