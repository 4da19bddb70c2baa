// SPDX-License-Identifier: MIT

#include "Application.h"

#include <QCoreApplication>

namespace Platform {

// Reads name and version from QCoreApplication at each call, keeping no copy here.
QString Application::ProductName()
{
    return QCoreApplication::applicationName();
}

QString Application::ProductVersion()
{
    return QCoreApplication::applicationVersion();
}

} // namespace Platform
