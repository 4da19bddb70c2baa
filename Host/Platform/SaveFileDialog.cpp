#include "SaveFileDialog.h"

#include "DialogOwner.h"
#include "SaveFileDialogWindow.h"

#include <QComboBox>
#include <QDir>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Platform {

namespace {

// Qt reads the patterns, separated by blanks, from the last parenthesised group, so a description
// that has parentheses of its own ("MP4 video (720p)") still works, and one that already ends in
// its patterns ("FLV 480p (*.flv)") is shown as it is.
QString QtFilterText(const QString& description, const QStringList& patterns)
{
    const QString shown = QLatin1Char('(') + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    if (description.endsWith(shown))
        return description;
    return description + QLatin1Char(' ') + shown;
}

// "*.mp4" gives "mp4"; "*.*", "*" or "clip*.mp4" give none.
QString ExtensionOfPattern(const QString& pattern)
{
    if (!pattern.startsWith(QStringLiteral("*.")))
        return QString();
    const QString extension = pattern.mid(2);
    if (extension.contains(QLatin1Char('*')) || extension.contains(QLatin1Char('?')))
        return QString();
    return extension;
}

} // namespace

void SaveFileDialog::SetFilter(const QString& value)
{
    std::vector<FilterEntry> parsed;
    if (!value.isEmpty()) {
        const QStringList parts = value.split(QLatin1Char('|'));
        if (parts.size() % 2 != 0)
            throw std::invalid_argument("The file filter \"" + value.toStdString() +
                                        "\" is not made of description|pattern pairs.");
        for (qsizetype part = 0; part < parts.size(); part += 2) {
            QStringList patterns = parts[part + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
            for (QString& pattern : patterns)
                pattern = pattern.trimmed();
            parsed.push_back(FilterEntry{parts[part], patterns});
        }
    }
    filter = value;
    entries = std::move(parsed);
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
    filterIndex = SelectedEntry(dialog) + 1;
    return true;
}

void SaveFileDialog::SetUp(QFileDialog& dialog) const
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !overwritePrompt);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    if (!initialDirectory.isEmpty())
        dialog.setDirectory(initialDirectory);

    const int count = static_cast<int>(entries.size());
    const int initialEntry = filterIndex >= 1 && filterIndex <= count ? filterIndex - 1 : 0;
    if (count > 0) {
        QStringList qtFilters;
        for (const FilterEntry& entry : entries)
            qtFilters.append(QtFilterText(entry.description, entry.patterns));
        dialog.setNameFilters(qtFilters);
        // Selecting by text applies the entry's patterns; the position then tells apart entries
        // that read the same.
        dialog.selectNameFilter(qtFilters[initialEntry]);
        if (auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
            combo->setCurrentIndex(initialEntry);
    }
    if (!fileName.isEmpty())
        dialog.selectFile(fileName);

    // Qt adds the default suffix before it looks for an existing file, so keeping the suffix in
    // step with the entry makes its overwrite question see the final name.
    if (addExtension) {
        dialog.setDefaultSuffix(ExtensionOf(initialEntry));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [this, fileDialog = &dialog] { fileDialog->setDefaultSuffix(ExtensionOf(SelectedEntry(*fileDialog))); });
    }
}

int SaveFileDialog::SelectedEntry(const QFileDialog& dialog) const
{
    if (entries.empty())
        return 0;
    // Qt's own dialog names its filter box; asking it for the position keeps apart two entries
    // with the same text, which the selected filter's text cannot.
    if (const auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
        return std::max(0, combo->currentIndex());
    return std::max(0, static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())));
}

QString SaveFileDialog::ExtensionOf(int entry) const
{
    if (entry >= 0 && entry < static_cast<int>(entries.size())) {
        for (const QString& pattern : entries[static_cast<std::size_t>(entry)].patterns) {
            const QString extension = ExtensionOfPattern(pattern);
            if (!extension.isEmpty())
                return extension;
        }
    }
    return defaultExt;
}

} // namespace Platform
