// SPDX-License-Identifier: MIT

#include "DownloadJournalFormat.h"

#include <QFile>
#include <QList>

#include <optional>

namespace Quintrel::VideoDownload::Core {

namespace {

// Turns the journal's entries into text and back. Write puts out the header and one line per file,
// repeating the entry number on each, and Read groups the lines by that number again. An entry
// without files leaves no line and so does not come back. A different header yields no entries at
// all, while a malformed line is skipped alone.
const QByteArray Header = "VideoDownload download journal 1";
const std::pair<DownloadJournal::Kind, QByteArray> KindNames[] = {
    {DownloadJournal::Kind::File, "file"},
    {DownloadJournal::Kind::Placeholder, "placeholder"},
    {DownloadJournal::Kind::Folder, "folder"},
};
constexpr qsizetype Fields = 5;

std::optional<quint64> Number(const QByteArray& field)
{
    // Digits only: toULongLong would also take a sign, spaces or a base prefix.
    if (field.isEmpty() || field.size() > 20)
        return std::nullopt;
    for (const char digit : field) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
    }
    bool ok = false;
    // Twenty digits can still overflow: 18446744073709551615 is the largest value that passes, and
    // 99999999999999999999 clears ok.
    const quint64 value = field.toULongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

QByteArray NameOf(DownloadJournal::Kind kind)
{
    for (const auto& [known, name] : KindNames) {
        if (known == kind)
            return name;
    }
    return {};
}

std::optional<DownloadJournal::Kind> KindNamed(const QByteArray& name)
{
    for (const auto& [kind, known] : KindNames) {
        if (known == name)
            return kind;
    }
    return std::nullopt;
}

} // namespace

QByteArray DownloadJournalFormat::Write(const Entries& entries)
{
    QByteArray text = Header + '\n';
    for (const auto& [entry, files] : entries) {
        for (const DownloadJournal::File& file : files) {
            // Encoding the path keeps spaces and line breaks out of it, so the separators stay
            // unambiguous: "/a b" is written as "/a%20b". Slashes stay readable.
            text += QByteArray::number(entry) + ' ' + NameOf(file.What) + ' ' + QByteArray::number(file.Device) + ' '
                    + QByteArray::number(file.Inode) + ' ' + QFile::encodeName(file.Path).toPercentEncoding("/") + '\n';
        }
    }
    return text;
}

DownloadJournalFormat::Entries DownloadJournalFormat::Read(const QByteArray& text)
{
    Entries entries;
    // Splitting gives at least one element, even for empty text, so removing the last is valid.
    QList<QByteArray> lines = text.split('\n');
    // What follows the last line break is a line cut off.
    lines.removeLast();
    if (lines.isEmpty() || lines.front() != Header)
        return entries;
    for (qsizetype i = 1; i < lines.size(); ++i)
        ReadLine(lines[i], entries);
    return entries;
}

void DownloadJournalFormat::ReadLine(const QByteArray& line, Entries& entries)
{
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() != Fields)
        return;
    const std::optional<quint64> entry = Number(fields[0]);
    const std::optional<quint64> device = Number(fields[2]);
    const std::optional<quint64> inode = Number(fields[3]);
    const std::optional<DownloadJournal::Kind> kind = KindNamed(fields[1]);
    const QByteArray path = QByteArray::fromPercentEncoding(fields[4]);
    // One bad field drops the whole line. The path must be absolute, or it would depend on the
    // working directory, and a zero byte would cut it short in system calls.
    if (!entry || !device || !inode || !kind || !path.startsWith('/') || path.contains('\0'))
        return;
    entries[*entry].push_back({QFile::decodeName(path), *device, *inode, *kind});
}

} // namespace Quintrel::VideoDownload::Core
