// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>
#include <QString>

#include <optional>

class QWidget;

namespace Quintrel::AppFramework {

class FormViewModel;

// A modal folder chooser. ShowDialog answers true when the user chose a folder (SelectedPath then
// holds it), false when the user cancelled or closed the dialog, and none when the browser was
// disposed. The owner going away while the dialog is open does not end it.
class FolderBrowser {
public:
    explicit FolderBrowser(FormViewModel* viewModel = nullptr);
    ~FolderBrowser();
    FolderBrowser(const FolderBrowser&) = delete;
    FolderBrowser& operator=(const FolderBrowser&) = delete;

    QString SelectedPath() const;
    // The folder the dialog opens in; replaced by the chosen folder when the user accepts.
    void SetSelectedPath(const QString& path);

    // In front of the owner's window, else that of the creating view model, else the active window.
    std::optional<bool> ShowDialog(FormViewModel* owner = nullptr);
    void Dispose();

private:
    QWidget* OwnerWindow(FormViewModel* owner) const;

    QPointer<FormViewModel> viewModel;
    QString selectedPath;
    bool disposed = false;
};

} // namespace Quintrel::AppFramework
