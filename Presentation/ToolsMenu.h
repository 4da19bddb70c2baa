// SPDX-License-Identifier: MIT

#pragma once

#include "ToolSources.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace Quintrel::VideoDownload::Presentation {

// The application menu's entries for the program's own tools: each tool with its version, where it
// came from and when it was last checked; "Get" or "Update now"; yt-dlp's channel (ToolChannel);
// and "Keep the tools up to date" (KeepToolsUpToDate).
class ToolsMenu : public QWidget {
    Q_OBJECT

public:
    // sources: where the tools come from at the moment the user asks (the settings' by default).
    explicit ToolsMenu(QWidget* parent = nullptr, std::function<ToolSources()> sources = &ToolSources::Default);

    // Shows the tools as they are now.
    void Refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString Describe(const Core::ToolRelease& release, const Core::ToolsFolder& folder) const;
    void OnGet();

    std::function<ToolSources()> sources;
    QLabel* ytDlpLabel;
    QLabel* denoLabel;
    QPushButton* getButton;
    QComboBox* channelBox;
    QCheckBox* keepCurrentBox;
};

} // namespace Quintrel::VideoDownload::Presentation
