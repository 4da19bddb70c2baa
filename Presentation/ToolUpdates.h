// SPDX-License-Identifier: MIT

#pragma once

#include "ToolSources.h"

#include "Core/Tools/ToolInstaller.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace Quintrel::VideoDownload::Presentation {

// Keeps the program's own tools current when KeepToolsUpToDate is on: a while after the start, each
// tool last checked a day or more ago is updated in the background, without a window, and only
// while no download runs (one that runs puts it off). A failure leaves the tool as it was.
class ToolUpdates : public QObject {
    Q_OBJECT

public:
    static constexpr int StartDelayMilliseconds = 60'000;
    static constexpr int PutOffMilliseconds = 10 * 60'000;

    explicit ToolUpdates(QObject* parent = nullptr, std::function<ToolSources()> sources = &ToolSources::Default,
                         std::function<bool()> downloadsRunning = &ToolUpdates::DownloadsRunning);
    ~ToolUpdates() override;

    void SetDelays(int startMilliseconds, int putOffMilliseconds);
    // Starts the check after the start delay.
    void Schedule();
    // The tools that are due now: the own ones last checked a day or more ago.
    static std::vector<Core::ToolRelease> Due(const ToolSources& sources, const QDateTime& now);
    static bool DownloadsRunning();

signals:
    // The check of this run is over: every due tool is current or failed.
    void Ended();

private:
    void CheckNext();
    void OnInstalled();

    std::function<ToolSources()> sources;
    std::function<bool()> downloadsRunning;
    QTimer timer;
    int startDelay = StartDelayMilliseconds;
    int putOff = PutOffMilliseconds;
    std::vector<Core::ToolRelease> due;
    std::unique_ptr<Core::ToolInstaller> installer;
    bool started = false;
};

} // namespace Quintrel::VideoDownload::Presentation
