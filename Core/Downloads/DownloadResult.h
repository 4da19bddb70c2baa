// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

namespace Quintrel::VideoDownload::Core {

// How a download ended, once everything after its start is done.
struct DownloadResult {
    enum class Outcome { Completed, Cancelled, Failed };

    Outcome outcome = Outcome::Completed;
    // Failed: the sentence the user reads.
    QString Message;
    // Failed: false for an unexpected failure of the last steps, which is told without an error sign.
    bool IsError = true;
    // Completed: what the audio extraction noticed and the user should hear of.
    QStringList Warnings;
};

} // namespace Quintrel::VideoDownload::Core
