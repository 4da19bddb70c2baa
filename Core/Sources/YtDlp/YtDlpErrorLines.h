// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Quintrel::VideoDownload::Core {

// Keeps yt-dlp's last "ERROR:" line from its standard error, read in pieces of any size, and the
// warnings that change what the user gets.
class YtDlpErrorLines {
public:
    void Read(const QByteArray& bytes);
    // Takes the last line when the output ended without a line break: a child that died mid-line.
    void Finish();
    // The last error without its "ERROR: " mark and yt-dlp's request to report a bug; the empty
    // text when there was none.
    QString LastError() const { return lastError; }
    // The last line of all that was not empty, for a child that ended without an error line.
    QString LastLine() const { return lastLine; }
    // Without their "WARNING: " mark, each once: no JavaScript runtime, remote components skipped,
    // formats that may be missing, a version older than 90 days.
    QStringList Warnings() const { return warnings; }

private:
    void TakeLine(const QByteArray& line);
    void TakeWarning(const QString& warning);

    QByteArray pending;
    QString lastError;
    QString lastLine;
    QStringList warnings;
};

} // namespace Quintrel::VideoDownload::Core
