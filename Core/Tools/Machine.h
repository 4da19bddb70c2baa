// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <functional>

namespace Quintrel::VideoDownload::Core {

// What a release file is chosen for: the processor (as QSysInfo::currentCpuArchitecture names it)
// and the python3 there, asked only when a file needs it. Tests give other machines.
struct Machine {
    static constexpr int Python3TimeoutMilliseconds = 5'000;

    QString Cpu;
    // What `python3 --version` says ("Python 3.11.2"); empty when there is none.
    std::function<QString()> Python3Version;

    static Machine This();
    // Whether that python3 is 3.10 or later.
    static bool IsFitPython3(const QString& versionText);
};

} // namespace Quintrel::VideoDownload::Core
