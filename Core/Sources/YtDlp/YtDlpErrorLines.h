// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

namespace Quintrel::VideoDownload::Core {

// Keeps yt-dlp's last "ERROR:" line from its standard error, read in pieces of any size.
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

private:
    void TakeLine(const QByteArray& line);

    QByteArray pending;
    QString lastError;
    QString lastLine;
};

} // namespace Quintrel::VideoDownload::Core
