// SPDX-License-Identifier: MIT

#include "tests/support/StreamCodecs.h"

#include "tests/support/ChildProcess.h"

#include <QStringList>

namespace Quintrel::VideoDownload::Testing {

// Runs ffprobe on the file and sorts the names it prints, so that a comparison does not depend on
// the order of the streams.
std::string StreamCodecs(const QString& file)
{
    const std::string output = ChildProcess::Run({"ffprobe", "-v", "error", "-show_entries", "stream=codec_name", "-of",
                                                  "csv=p=0", file.toStdString()})
                                   .standardOutput;
    // "h264\naac\n" becomes "aac\nh264"; two streams of one codec give two lines.
    QStringList codecs = QString::fromStdString(output).split(u'\n', Qt::SkipEmptyParts);
    codecs.sort();
    return codecs.join(u'\n').toStdString();
}

} // namespace Quintrel::VideoDownload::Testing
