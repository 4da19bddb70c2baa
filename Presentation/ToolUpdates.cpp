// SPDX-License-Identifier: MIT

#include "ToolUpdates.h"

#include "DownloadManager.h"
#include "Properties/Settings.h"
#include "VideoDownloader.h"
#include "YtDlpInstallation.h"

#include <QDateTime>

#include <utility>

namespace Quintrel::VideoDownload::Presentation {

namespace {

// Makes one background pass over the installed tools that are due for a check, driven by a
// single-shot timer. CheckNext draws up the due list on its first call and then starts one
// installer at a time; OnInstalled leads back to it until the list is empty and Ended goes out.
// While downloads run, the same timer brings CheckNext back later with the list kept.
constexpr qint64 SecondsPerDay = qint64{24} * 60 * 60;

} // namespace

ToolUpdates::ToolUpdates(QObject* parent, std::function<ToolSources()> toolSources,
                         std::function<bool()> anyDownloadRunning)
    : QObject(parent)
    , sources(std::move(toolSources))
    , downloadsRunning(std::move(anyDownloadRunning))
{
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &ToolUpdates::CheckNext);
}

ToolUpdates::~ToolUpdates() = default;

void ToolUpdates::SetDelays(int startMilliseconds, int putOffMilliseconds)
{
    startDelay = startMilliseconds;
    putOff = putOffMilliseconds;
}

void ToolUpdates::Schedule()
{
    // Makes the next CheckNext draw up a new list instead of going on with an old one.
    started = false;
    timer.start(startDelay);
}

bool ToolUpdates::DownloadsRunning()
{
    return !VideoDownloader::ActiveTasks().empty();
}

std::vector<Core::ToolRelease> ToolUpdates::Due(const ToolSources& sources, const QDateTime& now)
{
    std::vector<Core::ToolRelease> tools;
    for (const Core::ToolRelease& release : sources.Releases()) {
        const std::optional<Core::ToolRecord> record = sources.Folder.Record(release.Name);
        if (!record || !sources.Folder.Runnable(release.Name))
            continue;
        // A tool without a valid time of its last check is due. Otherwise 86,400 seconds must have
        // passed: 23 hours are 82,800 and too few, 24 hours are enough.
        if (!record->Checked.isValid() || record->Checked.secsTo(now) >= SecondsPerDay)
            tools.push_back(release);
    }
    return tools;
}

void ToolUpdates::CheckNext()
{
    if (!started) {
        started = true;
        due = Properties::Settings::Default().KeepToolsUpToDate() ? Due(sources(), QDateTime::currentDateTimeUtc())
                                                                  : std::vector<Core::ToolRelease>();
    }
    if (due.empty()) {
        emit Ended();
        return;
    }
    // A tool is replaced only while no download runs through it.
    if (downloadsRunning()) {
        timer.start(putOff);
        return;
    }
    const ToolSources now = sources();
    try {
        installer = std::make_unique<Core::ToolInstaller>(due.front(), now.Folder, Core::ReleaseSite(now.Site),
                                                          now.SigningKey);
    } catch (const Core::ToolException&) {
        // A ToolReleases address that is no release site: the menu's Update now says so.
        due.clear();
        emit Ended();
        return;
    }
    // Taken off before the start, so a tool that fails is not tried again in this pass.
    due.erase(due.begin());
    connect(installer.get(), &Core::ToolInstaller::Ended, this, &ToolUpdates::OnInstalled);
    installer->Start();
}

void ToolUpdates::OnInstalled()
{
    if (installer->Result() == Core::ToolInstaller::Outcome::Installed)
        YtDlpInstallation::Forget();
    // This slot runs inside the installer's own signal, so the object must outlive the call: it is
    // let go here and deleted later by the event loop, and CheckNext can fill the empty pointer.
    installer.release()->deleteLater();
    CheckNext();
}

} // namespace Quintrel::VideoDownload::Presentation
