// SPDX-License-Identifier: MIT

#pragma once

#include "SaveFileDialogFilter.h"

#include <QString>

class QWidget;

namespace Platform {

class SaveFileDialogWindow;

// Asks for the name of a file to save, with the rules programs of the old platform rely on: the
// filter is "description|pattern|description|pattern" (a pattern may be "*.mp4;*.m4v"), FilterIndex
// counts from 1 both ways, and with AddExtension a name typed without an extension gets the
// selected entry's extension, or DefaultExt when that entry has none (such as *.*); so does a name
// with a dot ("Vol. 2") unless it ends in the extension of one of the entries. An existing file,
// judged by that final name, is confirmed before it is replaced.
class SaveFileDialog {
public:
    // The longest file name, in bytes, that the usual Linux file systems take; a longer one is
    // refused with a word.
    static constexpr qsizetype LongestName = 255;

    QString FileName() const { return fileName; }
    void SetFileName(const QString& value) { fileName = value; }

    QString Filter() const { return filter; }
    // Throws std::invalid_argument for a text that is not made of description|pattern pairs.
    void SetFilter(const QString& value);

    int FilterIndex() const { return filterIndex; }
    void SetFilterIndex(int value) { filterIndex = value; }
    // The extension (without the dot) that a name gets in the entry FilterIndex names: that of the
    // entry, or DefaultExt.
    QString FilterIndexExtension() const;

    // Without the dot.
    QString DefaultExt() const { return defaultExt; }
    void SetDefaultExt(const QString& value) { defaultExt = value; }

    bool AddExtension() const { return addExtension; }
    void SetAddExtension(bool value) { addExtension = value; }

    bool RestoreDirectory() const { return restoreDirectory; }
    void SetRestoreDirectory(bool value) { restoreDirectory = value; }

    bool OverwritePrompt() const { return overwritePrompt; }
    void SetOverwritePrompt(bool value) { overwritePrompt = value; }

    QString Title() const { return title; }
    void SetTitle(const QString& value) { title = value; }

    QString InitialDirectory() const { return initialDirectory; }
    void SetInitialDirectory(const QString& value) { initialDirectory = value; }

    // Lines under the entries, as plain text, that the user should know before choosing one; none
    // when empty.
    QString Note() const { return note; }
    void SetNote(const QString& value) { note = value; }

    // Shows the dialog modally; true when the user confirmed a file, which FileName then holds,
    // with the chosen entry in FilterIndex.
    bool ShowDialog(QWidget* owner = nullptr);

private:
    int InitialEntry() const;
    void SetUp(SaveFileDialogWindow& dialog) const;

    QString fileName;
    QString filter;
    SaveFileDialogFilter entries;
    int filterIndex = 1;
    QString defaultExt;
    bool addExtension = true;
    bool restoreDirectory = false;
    bool overwritePrompt = true;
    QString title;
    QString initialDirectory;
    QString note;
};

} // namespace Platform
