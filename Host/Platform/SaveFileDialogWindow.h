// SPDX-License-Identifier: MIT

#pragma once

#include "SaveFileDialogFilter.h"

#include <QFileDialog>

#include <optional>

class QLineEdit;

namespace Platform {

// Qt's own save dialog with the old platform's naming rules. Saving refuses, with a word and
// staying open for another name, a name whose folder does not exist (a title such as "AC/DC - Live"
// typed as a name) and a name too long for the file system. With an extension to add, a name gets
// that of the chosen entry unless it already ends in one of the entries' extensions (Qt adds its
// default suffix only to names without a dot); the question before an existing file is replaced
// names that final name, as plain text.
class SaveFileDialogWindow : public QFileDialog {
    Q_OBJECT
public:
    SaveFileDialogWindow();

    // Call once the entries and the first entry are set: from then on a change of entry moves the
    // name's extension along, and saving adds it.
    void SetNaming(const SaveFileDialogFilter& filter, const QString& defaultExt, bool addExtension);
    // Shows the text under the entries, as plain text; nothing for the empty text.
    void SetNote(const QString& text);
    // The position (from 0) of the entry chosen in the type box.
    int SelectedEntry() const;

    void accept() override;

private:
    QLineEdit* NameEdit() const;
    void AddExtension();
    bool ConfirmReplacing(const QFileInfo& file);
    void OnEntryActivated(int entry);

    SaveFileDialogFilter filter;
    QString defaultExt;
    bool addExtension = false;
    // The name as it was before Qt rewrote its extension for a new entry.
    std::optional<QString> nameBeforeEntryChange;
};

} // namespace Platform
