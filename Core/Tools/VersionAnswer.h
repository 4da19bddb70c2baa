// SPDX-License-Identifier: MIT

#pragma once

#include <QProcess>
#include <QString>

namespace Quintrel::VideoDownload::Core {

// What a program answers to `--version`.
class VersionAnswer {
public:
    // Its output (with channels merged, the error stream's too), or empty when it cannot be started,
    // does not end within the timeout (it is then killed) or ends with a failure.
    static QString Of(const QString& program, int timeoutMilliseconds,
                      QProcess::ProcessChannelMode channels = QProcess::SeparateChannels);
};

} // namespace Quintrel::VideoDownload::Core
