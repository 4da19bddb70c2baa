// SPDX-License-Identifier: MIT

#include "MainViewModel.h"

#include "Properties/Settings.h"
#include "VideoDownloadAppContext.h"

#include "Host/AppFramework/DialogService.h"
#include "Host/AppFramework/MessageService.h"
#include "Host/Shell/ShellFolders.h"

#include <stdexcept>

namespace Quintrel::VideoDownload::Presentation {

using AppFramework::CommandDispatchMode;
using AppFramework::CommandStateUpdateMode;
using AppFramework::MessageService;
using AppFramework::ViewCommand;
using Properties::Settings;

namespace {

// Keeps the main window's output folder and location mode and carries out its five commands. The
// command getters all go through one helper that builds a command on first request and binds it to
// a private method. Folder changes from start-up, browsing and resetting meet in SetOutputFolder,
// which also writes the settings, so the stored value follows the property. Opening and resetting
// tell the user when there is no folder to work with.
bool IsFolderSet(const std::optional<QString>& folder)
{
    return folder && !folder->isEmpty();
}

} // namespace

MainViewModel::MainViewModel()
{
    // An empty stored value counts as none. The default goes through the setter too, so it is
    // written to the settings when the setter sees a change.
    if (Settings::Default().OutputFolder().isEmpty())
        SetOutputFolder(VideoDownloadAppContext::DefaultOutputFolder());
    else
        SetOutputFolder(Settings::Default().OutputFolder());
}

OutputLocationMode MainViewModel::OutputLocationMode() const
{
    return outputLocationMode;
}

void MainViewModel::SetOutputLocationMode(Presentation::OutputLocationMode value)
{
    // Setting the current mode again does nothing, so listeners are notified of real changes only.
    if (value == outputLocationMode)
        return;
    outputLocationMode = value;
    NotifyPropertyChanged(OutputLocationModePropertyName);
}

std::optional<QString> MainViewModel::OutputFolder() const
{
    return outputFolder;
}

void MainViewModel::SetOutputFolder(const std::optional<QString>& value)
{
    // The settings key is the property's own name.
    if (SetProperty(OutputFolderPropertyName, outputFolder, value))
        Settings::Default().SetOutputFolder(outputFolder);
}

ViewCommand* MainViewModel::CommandExit()
{
    return Command(commandExit, tr("Exit"), &MainViewModel::Exit);
}

ViewCommand* MainViewModel::CommandBrowseOutputFolder()
{
    return Command(commandBrowseOutputFolder, tr("Browse for Output Folder"), &MainViewModel::BrowseOutputFolder);
}

ViewCommand* MainViewModel::CommandOpenOutputFolder()
{
    return Command(commandOpenOutputFolder, tr("Open Output Folder"), &MainViewModel::OpenOutputFolder);
}

ViewCommand* MainViewModel::CommandResetToDefaultOutput()
{
    return Command(commandResetToDefaultOutput, tr("Reset to Default Output"), &MainViewModel::ResetToDefaultOutput);
}

ViewCommand* MainViewModel::CommandHelp()
{
    return Command(commandHelp, tr("Help"), &MainViewModel::Help);
}

ViewCommand* MainViewModel::Command(ViewCommand*& slot, const QString& name, Action action)
{
    // The slot is a reference to the member pointer, so assigning it here fills the member and
    // later calls return the same command.
    if (!slot)
        slot = CreateCommand(
            name, [this, action] { (this->*action)(); }, nullptr, CommandDispatchMode::Direct,
            CommandStateUpdateMode::OnDemand);
    return slot;
}

void MainViewModel::Exit()
{
    Close();
}

void MainViewModel::BrowseOutputFolder()
{
    // The browser's destructor disposes of it when a step throws.
    const auto browser = AppFramework::DialogService::CreateFolderBrowser(this);
    // With no folder chosen, the browser is given an empty path.
    browser->SetSelectedPath(outputFolder.value_or(QString()));
    // Any other answer leaves the folder and the settings as they were.
    if (browser->ShowDialog(this) == true)
        SetOutputFolder(browser->SelectedPath());
    browser->Dispose();
}

void MainViewModel::OpenOutputFolder()
{
    if (!IsFolderSet(outputFolder)) {
        ShowError(tr("No output folder has been chosen yet. Choose one with \"Browse for Output Folder\" first."));
        return;
    }
    if (!Framework::ShellFolders::OpenFolder(*outputFolder))
        ShowError(tr("The output folder cannot be opened. It may have been moved or deleted; choose it again with "
                     "\"Browse for Output Folder\"."));
}

void MainViewModel::ResetToDefaultOutput()
{
    // The mode goes back first, and stays reset even when no default folder is found below.
    SetOutputLocationMode(Presentation::OutputLocationMode::SourceFolder);
    const std::optional<QString> defaultFolder = VideoDownloadAppContext::DefaultOutputFolder();
    // A missing or empty default must not reach SetOutputFolder, which would replace the user's
    // folder in the settings.
    if (!IsFolderSet(defaultFolder)) {
        ShowError(tr("There is no default output folder to go back to, so the output folder stays as it is."));
        return;
    }
    SetOutputFolder(defaultFolder);
}

void MainViewModel::ShowError(const QString& text) const
{
    MessageService::Error(text, std::nullopt, QVariant(), Window());
}

void MainViewModel::Help()
{
    VideoDownloadAppContext* context = VideoDownloadAppContext::Default();
    // Throwing here keeps a null context from being dereferenced below.
    if (!context)
        throw std::runtime_error(
            tr("The help cannot be shown because the program has not finished starting.").toStdString());
    context->Help();
}

} // namespace Quintrel::VideoDownload::Presentation
