// SPDX-License-Identifier: MIT

#include "FolderBrowser.h"

#include "FormViewModel.h"

#include "Host/Platform/DialogOwner.h"

#include <QFileDialog>

namespace Quintrel::AppFramework {

FolderBrowser::FolderBrowser(FormViewModel* creator)
    : viewModel(creator)
{
}

FolderBrowser::~FolderBrowser()
{
    Dispose();
}

QString FolderBrowser::SelectedPath() const
{
    return selectedPath;
}

void FolderBrowser::SetSelectedPath(const QString& path)
{
    selectedPath = path;
}

std::optional<bool> FolderBrowser::ShowDialog(FormViewModel* owner)
{
    if (disposed)
        return std::nullopt;
    // Built without a parent: a parent destroyed while exec runs would delete this stack object as
    // its child.
    QFileDialog dialog;
    Platform::DialogOwner(OwnerWindow(owner)).Place(&dialog);
    dialog.setFileMode(QFileDialog::Directory);
    // Qt's own dialog looks the same everywhere and can be driven in tests.
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (!selectedPath.isEmpty())
        dialog.setDirectory(selectedPath);

    // A cancel returns before selectedPath is touched, so the next dialog opens in the same folder
    // as this one.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    selectedPath = dialog.selectedFiles().constFirst();
    return true;
}

void FolderBrowser::Dispose()
{
    // Sets a flag and nothing else: the destructor may repeat the call, and SelectedPath still
    // answers afterwards.
    disposed = true;
}

QWidget* FolderBrowser::OwnerWindow(FormViewModel* owner) const
{
    // An owner without a window does not end the search. The creator is held by a QPointer, so
    // once deleted it reads as null and is passed over.
    if (owner && owner->Window())
        return owner->Window();
    if (viewModel && viewModel->Window())
        return viewModel->Window();
    return nullptr;
}

} // namespace Quintrel::AppFramework
