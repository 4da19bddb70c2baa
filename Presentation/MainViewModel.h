// SPDX-License-Identifier: MIT

#pragma once

#include "OutputLocationMode.h"

#include "Host/AppFramework/CommandViewModel.h"

#include <QString>

#include <optional>

namespace Quintrel::VideoDownload::Presentation {

// The main window's view model: the output-location mode, the output folder (kept in the user's
// settings) and the window's five commands. Each command is created when first asked for and then
// kept for the life of the view model.
class MainViewModel : public AppFramework::CommandViewModel {
    Q_OBJECT
public:
    // Starts with the stored output folder, or with the default one when none is stored.
    MainViewModel();

    // Held for this run only; a new view model starts at SourceFolder.
    static inline const QString OutputLocationModePropertyName = QStringLiteral("OutputLocationMode");
    Presentation::OutputLocationMode OutputLocationMode() const;
    void SetOutputLocationMode(Presentation::OutputLocationMode value);

    // None while neither a stored nor a default folder exists. A change is stored in the settings.
    static inline const QString OutputFolderPropertyName = QStringLiteral("OutputFolder");
    std::optional<QString> OutputFolder() const;
    void SetOutputFolder(const std::optional<QString>& value);

    AppFramework::ViewCommand* CommandExit();
    AppFramework::ViewCommand* CommandBrowseOutputFolder();
    AppFramework::ViewCommand* CommandOpenOutputFolder();
    AppFramework::ViewCommand* CommandResetToDefaultOutput();
    AppFramework::ViewCommand* CommandHelp();

private:
    using Action = void (MainViewModel::*)();
    AppFramework::ViewCommand* Command(AppFramework::ViewCommand*& slot, const QString& name, Action action);

    void Exit();
    void BrowseOutputFolder();
    void OpenOutputFolder();
    void ResetToDefaultOutput();
    void Help();
    void ShowError(const QString& text) const;

    Presentation::OutputLocationMode outputLocationMode = Presentation::OutputLocationMode::SourceFolder;
    std::optional<QString> outputFolder;
    AppFramework::ViewCommand* commandExit = nullptr;
    AppFramework::ViewCommand* commandBrowseOutputFolder = nullptr;
    AppFramework::ViewCommand* commandOpenOutputFolder = nullptr;
    AppFramework::ViewCommand* commandResetToDefaultOutput = nullptr;
    AppFramework::ViewCommand* commandHelp = nullptr;
};

} // namespace Quintrel::VideoDownload::Presentation
