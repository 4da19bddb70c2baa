// SPDX-License-Identifier: MIT

#include "Application.h"

#include <QCoreApplication>

namespace Platform {

QString Application::ProductName()
{
    return QCoreApplication::applicationName();
}

QString Application::ProductVersion()
{
    return QCoreApplication::applicationVersion();
}

QString Application::NameAndVersion()
{
    // The two-argument arg fills both places in one pass, so a %1 or %2 within the name stays
    // untouched.
    return tr("%1 (version %2)").arg(ProductName(), ProductVersion());
}

} // namespace Platform
