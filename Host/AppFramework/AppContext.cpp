// SPDX-License-Identifier: MIT

#include "AppContext.h"

#include "HelpWindow.h"

#include <QApplication>

#include <stdexcept>

namespace Quintrel::AppFramework {

namespace {
AppContext* current = nullptr;
}

AppContext::AppContext()
{
    if (current)
        throw std::logic_error("Only one application context may exist in a process.");
    current = this;
}

AppContext::~AppContext()
{
    delete helpWindow;
    current = nullptr;
}

AppContext* AppContext::Current()
{
    return current;
}

void AppContext::Help()
{
    // One help window at a time: asking again brings the open one forward.
    if (!helpWindow)
        helpWindow = new HelpWindow(HelpText(), QApplication::activeWindow());
    helpWindow->show();
    helpWindow->raise();
    helpWindow->activateWindow();
}

QString AppContext::HelpText() const
{
    return {};
}

} // namespace Quintrel::AppFramework
