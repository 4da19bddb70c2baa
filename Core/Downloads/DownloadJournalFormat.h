// SPDX-License-Identifier: MIT

#pragma once

#include "DownloadJournal.h"

#include <QByteArray>

#include <map>
#include <vector>

namespace Quintrel::VideoDownload::Core {

// The text of a download journal: a first line that names the format, then one line per file,
// "ENTRY KIND DEVICE INODE PATH" with the path percent-encoded. Reading takes only whole lines of
// that form: a journal cut off by a crash, or garbage, yields what it really says and no more.
class DownloadJournalFormat {
public:
    using Entries = std::map<quint64, std::vector<DownloadJournal::File>>;

    static QByteArray Write(const Entries& entries);
    static Entries Read(const QByteArray& text);

private:
    static void ReadLine(const QByteArray& line, Entries& entries);
};

} // namespace Quintrel::VideoDownload::Core
