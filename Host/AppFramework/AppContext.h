// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>
#include <QString>

namespace Quintrel::AppFramework {

class HelpWindow;

// The process's application context. Exactly one exists while the program runs; it is registered
// when constructed and forgotten when destroyed.
class AppContext {
public:
    AppContext();
    virtual ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    // The registered context, or null when none exists.
    static AppContext* Current();

    // Shows the application's help: a window with the usage text and the version.
    void Help();

protected:
    // A few lines on how to use the application; shown by Help().
    virtual QString HelpText() const;

private:
    QPointer<HelpWindow> helpWindow;
};

} // namespace Quintrel::AppFramework
