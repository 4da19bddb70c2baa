#include "FolderBrowser.h"

#include "FormViewModel.h"

#include <QApplication>
#include <QFileDialog>
#include <QScopeGuard>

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
    // Guarded: the dialog is deleted with its owner should the owner go while the dialog is open.
    QPointer<QFileDialog> dialog = new QFileDialog(OwnerWindow(owner));
    const auto deleteDialog = qScopeGuard([&dialog] { delete dialog.data(); });
    dialog->setFileMode(QFileDialog::Directory);
    // Qt's own dialog looks the same everywhere and can be driven in tests.
    dialog->setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (!selectedPath.isEmpty())
        dialog->setDirectory(selectedPath);

    const int answer = dialog->exec();
    if (!dialog)
        return std::nullopt;
    if (answer != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return false;
    selectedPath = dialog->selectedFiles().constFirst();
    return true;
}

void FolderBrowser::Dispose()
{
    disposed = true;
}

QWidget* FolderBrowser::OwnerWindow(FormViewModel* owner) const
{
    if (owner && owner->Window())
        return owner->Window();
    if (viewModel && viewModel->Window())
        return viewModel->Window();
    return QApplication::activeWindow();
}

} // namespace Quintrel::AppFramework
