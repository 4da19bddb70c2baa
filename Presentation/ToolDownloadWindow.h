// SPDX-License-Identifier: MIT

#pragma once

#include "ProgressDetail.h"
#include "ToolSources.h"

#include "Core/Tools/ToolInstaller.h"

#include <QDialog>

#include <memory>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;

namespace Quintrel::VideoDownload::Presentation {

// Gets tools one after the other in a window of its own, with the progress, the size and the speed
// of each download and a Cancel button. A failure is told in a message that names the step that
// failed; the tool that was there stays.
class ToolDownloadWindow : public QDialog {
    Q_OBJECT

public:
    ToolDownloadWindow(ToolSources sources, std::vector<Core::ToolRelease> releases, QWidget* owner);
    ~ToolDownloadWindow() override;

    // Runs the window until every tool is in place (true) or one failed or was cancelled (false).
    static bool Run(const ToolSources& sources, std::vector<Core::ToolRelease> releases, QWidget* owner);

    void SetStallTimeout(int milliseconds) { stallMilliseconds = milliseconds; }
    // Starts the first download; the window closes itself at the end.
    void Start();
    // Why the last run failed; empty after a success or a cancel.
    const QString& Failure() const { return failure; }

protected:
    void reject() override;

private:
    void StartNext();
    void OnProgress(qint64 received, qint64 total);
    void OnEnded();
    static QString StepName(Core::ToolException::Step step);

    ToolSources sources;
    std::vector<Core::ToolRelease> releases;
    std::size_t next = 0;
    std::unique_ptr<Core::ToolInstaller> installer;
    ProgressDetail detail;
    int stallMilliseconds = 0;
    bool running = false;
    QLabel* heading;
    QLabel* detailLabel;
    QProgressBar* bar;
    QPushButton* cancelButton;
    QString failure;
};

} // namespace Quintrel::VideoDownload::Presentation
