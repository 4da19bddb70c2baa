// SPDX-License-Identifier: MIT

#pragma once

#include "Core/Sources/YtDlp/YtDlpExecutable.h"

#include <QString>
#include <QTemporaryDir>

#include <vector>

namespace Quintrel::VideoDownload::Core {

// The fake yt-dlp of tests/support for one test: every process it starts writes its id to a file
// of this object's, so that a test can tell whether any of them outlived the run.
class FakeYtDlp {
public:
    // version: what `--version` prints; "hang" for no answer.
    explicit FakeYtDlp(const QString& version = QString());
    ~FakeYtDlp();
    FakeYtDlp(const FakeYtDlp&) = delete;
    FakeYtDlp& operator=(const FakeYtDlp&) = delete;

    static QString Program();
    // The fake as found, with a version of today: no advice to update.
    static YtDlpExecutable Fresh();
    // With a version far more than 90 days old.
    static YtDlpExecutable Stale();

    std::vector<qint64> Pids() const;
    // Waits until the fake has started at least count processes.
    bool WaitForPids(std::size_t count) const;
    // Waits until none of them runs: a killed process takes a moment to die.
    bool NoneLiving() const;

private:
    // The processes it started that still run (a zombie runs no more).
    std::vector<qint64> Living() const;

    QTemporaryDir folder;
};

} // namespace Quintrel::VideoDownload::Core
