// SPDX-License-Identifier: MIT

#include "SaveFileDialogFilter.h"

#include <stdexcept>

namespace Platform {

namespace {

const QString AnyExtension = QStringLiteral("*");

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

// "*.mp4" gives "mp4", "*.*" gives "*"; "*" or "clip*.mp4" give none.
QString ExtensionOfPattern(const QString& pattern)
{
    if (!pattern.startsWith(QStringLiteral("*.")))
        return QString();
    QString extension = pattern.mid(2);
    if (extension == AnyExtension)
        return extension;
    if (extension.contains(QLatin1Char('*')) || extension.contains(QLatin1Char('?')))
        return QString();
    return extension;
}

// What follows the last dot of the name's last part, when it can be an extension: not empty and
// without blanks, so that "Vol. 2" and "Release 2.5 trailer" have none.
QString SuffixOf(const QString& name)
{
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= slash + 1)
        return QString();
    QString suffix = name.mid(dot + 1);
    for (const QChar character : suffix) {
        if (character.isSpace())
            return QString();
    }
    return suffix;
}

} // namespace

SaveFileDialogFilter::SaveFileDialogFilter(const QString& text)
{
    if (text.isEmpty())
        return;
    const QStringList parts = text.split(QLatin1Char('|'));
    if (parts.size() % 2 != 0)
        throw std::invalid_argument("The file filter \"" + text.toStdString()
                                    + "\" is not made of description|pattern pairs.");
    for (qsizetype part = 0; part < parts.size(); part += 2) {
        QStringList patterns = parts[part + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
            pattern = pattern.trimmed();
        entries.push_back(Entry{parts[part], patterns});
    }
}

QStringList SaveFileDialogFilter::QtFilters() const
{
    QStringList filters;
    for (const Entry& entry : entries)
        filters.append(QtFilterText(entry.description, entry.patterns));
    return filters;
}

QString SaveFileDialogFilter::ExtensionOf(int entry, const QString& defaultExt) const
{
    if (entry >= 0 && entry < Count()) {
        for (const QString& pattern : entries[static_cast<std::size_t>(entry)].patterns) {
            QString extension = ExtensionOfPattern(pattern);
            if (!extension.isEmpty() && extension != AnyExtension)
                return extension;
        }
    }
    return defaultExt;
}

QString SaveFileDialogFilter::WithExtension(const QString& name, int entry, const QString& defaultExt) const
{
    const QString extension = ExtensionOf(entry, defaultExt);
    if (name.isEmpty() || extension.isEmpty() || !KnownExtension(name, defaultExt).isEmpty())
        return name;
    return name + QLatin1Char('.') + extension;
}

QString SaveFileDialogFilter::ForEntry(const QString& name, int entry, const QString& defaultExt) const
{
    const QString known = KnownExtension(name, defaultExt);
    const QString extension = ExtensionOf(entry, defaultExt);
    if (known.isEmpty() || extension.isEmpty())
        return name;
    return name.left(name.size() - known.size()) + extension;
}

bool SaveFileDialogFilter::UsesDefaultExtension() const
{
    if (entries.empty())
        return true;
    for (int entry = 0; entry < Count(); ++entry) {
        if (ExtensionOf(entry, QString()).isEmpty())
            return true;
    }
    return false;
}

QString SaveFileDialogFilter::KnownExtension(const QString& name, const QString& defaultExt) const
{
    QString suffix = SuffixOf(name);
    if (suffix.isEmpty())
        return QString();
    if (UsesDefaultExtension() && defaultExt.compare(suffix, Qt::CaseInsensitive) == 0)
        return suffix;
    for (const Entry& entry : entries) {
        for (const QString& pattern : entry.patterns) {
            const QString extension = ExtensionOfPattern(pattern);
            if (extension == AnyExtension || extension.compare(suffix, Qt::CaseInsensitive) == 0)
                return suffix;
        }
    }
    return QString();
}

} // namespace Platform
