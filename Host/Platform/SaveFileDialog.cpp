// SPDX-License-Identifier: MIT

#include "SaveFileDialog.h"

#include "DialogOwner.h"
#include "SaveFileDialogWindow.h"

#include <QComboBox>
#include <QDir>

namespace Platform {

// Runs a modal save dialog from the values set on the object and writes the user's choice back to
// them. ShowDialog hands a new window to SetUp, runs it, and takes over name and entry only on
// acceptance, so a cancelled dialog leaves both as they were. Entries count from 1 outside and
// from 0 inside; InitialEntry converts between the two.
void SaveFileDialog::SetFilter(const QString& value)
{
    // Parsed first: when a malformed text throws, both fields keep their old values.
    entries = SaveFileDialogFilter(value);
    filter = value;
}

QString SaveFileDialog::FilterIndexExtension() const
{
    return entries.ExtensionOf(InitialEntry(), defaultExt);
}

bool SaveFileDialog::ShowDialog(QWidget* owner)
{
    const QString workingDirectory = QDir::currentPath();
    SaveFileDialogWindow dialog;
    DialogOwner(owner).Place(&dialog);
    SetUp(dialog);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (restoreDirectory)
        QDir::setCurrent(workingDirectory);
    if (!accepted || dialog.selectedFiles().isEmpty())
        return false;
    fileName = dialog.selectedFiles().constFirst();
    filterIndex = dialog.SelectedEntry() + 1;
    return true;
}

int SaveFileDialog::InitialEntry() const
{
    // With two entries, 2 gives position 1, while 0 or 3 falls back to 0.
    return filterIndex >= 1 && filterIndex <= entries.Count() ? filterIndex - 1 : 0;
}

void SaveFileDialog::SetUp(SaveFileDialogWindow& dialog) const
{
    // Only Qt's own widgets contain the type box and name field that are looked up by object name.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !overwritePrompt);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    if (!initialDirectory.isEmpty())
        dialog.setDirectory(initialDirectory);

    const int initialEntry = InitialEntry();
    if (entries.Count() > 0) {
        const QStringList qtFilters = entries.QtFilters();
        dialog.setNameFilters(qtFilters);
        // Selecting by text applies the entry's patterns; the position then tells apart entries
        // that read the same.
        dialog.selectNameFilter(qtFilters[initialEntry]);
        if (auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
            combo->setCurrentIndex(initialEntry);
    }
    if (!fileName.isEmpty())
        dialog.selectFile(fileName);
    // Connects to the type box, so it follows the initial selection, which would otherwise count
    // as a change of entry.
    dialog.SetNaming(entries, defaultExt, addExtension);
    dialog.SetNote(note);
}

} // namespace Platform
