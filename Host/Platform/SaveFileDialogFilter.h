// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace Platform {

// The entries of a save dialog's filter, "description|pattern|description|pattern" (a pattern may
// be "*.mp4;*.m4v"), and the rule by which a name gets the extension of the chosen entry.
class SaveFileDialogFilter {
public:
    SaveFileDialogFilter() = default;
    // Throws std::invalid_argument for a text that is not made of description|pattern pairs.
    explicit SaveFileDialogFilter(const QString& text);

    int Count() const { return static_cast<int>(entries.size()); }
    // The entries as Qt's dialog shows them: "description (patterns)".
    QStringList QtFilters() const;
    // The extension (without the dot) of the entry at position entry (from 0): that of its first
    // pattern that names one, else defaultExt, as for "*.*" or an entry that does not exist.
    QString ExtensionOf(int entry, const QString& defaultExt) const;
    // name with the extension of the entry, unless it already ends in an extension one of the
    // entries stands for (case aside; an entry such as "*.*" stands for every extension), or in
    // defaultExt where a name can get that. A name with a dot is no exception: "Vol. 2" becomes "Vol. 2.mp4".
    QString WithExtension(const QString& name, int entry, const QString& defaultExt) const;
    // name for a change to the entry at position entry: an extension that one of the entries stands
    // for is replaced by that entry's; any other name is left as it is, to get its extension when saved.
    QString ForEntry(const QString& name, int entry, const QString& defaultExt) const;

private:
    struct Entry {
        QString description;
        QStringList patterns;
    };

    // Whether a name can get the default extension: without entries, or in one without an extension.
    bool UsesDefaultExtension() const;
    // The extension of name that one of the entries, or the default extension where a name can get
    // it, stands for; or none.
    QString KnownExtension(const QString& name, const QString& defaultExt) const;

    std::vector<Entry> entries;
};

} // namespace Platform
