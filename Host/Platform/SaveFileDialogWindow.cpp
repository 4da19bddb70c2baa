// SPDX-License-Identifier: MIT

#include "SaveFileDialogWindow.h"

#include "PlainMessageBox.h"
#include "SaveFileDialog.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace Platform {

namespace {

QComboBox* TypeBox(const QFileDialog& dialog)
{
    return dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
}

} // namespace

SaveFileDialogWindow::SaveFileDialogWindow()
{
    setObjectName(QStringLiteral("saveFileDialog"));
}

void SaveFileDialogWindow::SetNaming(const SaveFileDialogFilter& newFilter, const QString& newDefaultExt,
                                     bool newAddExtension)
{
    filter = newFilter;
    defaultExt = newDefaultExt;
    addExtension = newAddExtension;
    QComboBox* box = TypeBox(*this);
    if (!box || filter.Count() == 0)
        return;
    // Qt replaces whatever follows the name's last dot by the new entry's extension when the user
    // changes the entry ("Vol. 2" would become "Vol.mp4"); it does so on activation, which comes
    // after the change of position, so the name is taken before and put right after.
    connect(box, &QComboBox::currentIndexChanged, this, [this] {
        if (QLineEdit* edit = NameEdit())
            nameBeforeEntryChange = edit->text();
    });
    connect(box, &QComboBox::activated, this, &SaveFileDialogWindow::OnEntryActivated);
}

void SaveFileDialogWindow::SetNote(const QString& text)
{
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (text.isEmpty() || !grid)
        return;
    auto* note = new QLabel(text, this);
    note->setObjectName(QStringLiteral("saveDialogNote"));
    // What a service says is text, never markup.
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    note->setAccessibleName(tr("Note on the choices"));
    grid->addWidget(note, grid->rowCount(), 0, 1, grid->columnCount());
}

int SaveFileDialogWindow::SelectedEntry() const
{
    if (filter.Count() == 0)
        return 0;
    // The position keeps apart two entries with the same text, which the selected filter's text
    // cannot.
    if (const QComboBox* box = TypeBox(*this))
        return std::max(0, box->currentIndex());
    return std::max(0, static_cast<int>(nameFilters().indexOf(selectedNameFilter())));
}

void SaveFileDialogWindow::accept()
{
    if (addExtension)
        AddExtension();
    const QString chosen = selectedFiles().value(0);
    const QFileInfo file(chosen);
    if (chosen.isEmpty() || file.isDir()) {
        QFileDialog::accept();
        return;
    }
    if (!file.exists() && !QFileInfo(file.absolutePath()).isDir()) {
        PlainMessageBox::Exec(QMessageBox::Warning, windowTitle(),
                              tr("The folder \"%1\" does not exist.\nCheck the file name and try again.")
                                  .arg(QDir::toNativeSeparators(file.absolutePath())),
                              QMessageBox::Ok, this);
        return;
    }
    if (QFile::encodeName(file.fileName()).size() > SaveFileDialog::LongestName) {
        PlainMessageBox::Exec(
            QMessageBox::Warning, windowTitle(),
            tr("The name \"%1\" is too long for a file.\nChoose a shorter name and try again.").arg(file.fileName()),
            QMessageBox::Ok, this);
        return;
    }
    if (!ConfirmReplacing(file))
        return;
    // The question has been asked here, in plain text; Qt's own would read the name as markup.
    const bool confirmOverwrite = !testOption(DontConfirmOverwrite);
    setOption(DontConfirmOverwrite, true);
    QFileDialog::accept();
    setOption(DontConfirmOverwrite, !confirmOverwrite);
}

QLineEdit* SaveFileDialogWindow::NameEdit() const
{
    return findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

void SaveFileDialogWindow::AddExtension()
{
    QLineEdit* edit = NameEdit();
    if (!edit || edit->text().isEmpty() || QFileInfo(selectedFiles().value(0)).isDir())
        return;
    edit->setText(filter.WithExtension(edit->text(), SelectedEntry(), defaultExt));
}

bool SaveFileDialogWindow::ConfirmReplacing(const QFileInfo& file)
{
    if (!file.exists() || testOption(DontConfirmOverwrite))
        return true;
    const QMessageBox::StandardButton answer = PlainMessageBox::Exec(
        QMessageBox::Warning, windowTitle(), tr("%1 already exists.\nDo you want to replace it?").arg(file.fileName()),
        QMessageBox::Yes | QMessageBox::No, this, QString(), QString(), QMessageBox::No);
    return answer == QMessageBox::Yes;
}

void SaveFileDialogWindow::OnEntryActivated(int entry)
{
    if (!nameBeforeEntryChange)
        return;
    const QString name = *nameBeforeEntryChange;
    nameBeforeEntryChange.reset();
    if (QLineEdit* edit = NameEdit())
        edit->setText(filter.ForEntry(name, entry, defaultExt));
}

} // namespace Platform
