// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include <optional>

namespace Quintrel::VideoDownload::Presentation {

// The line under a download's progress: "12.4 MB of 48.0 MB, 3.1 MB/s, 12 s left", or the bytes and
// the speed alone when the server sent no length. The speed is the average since the first report,
// which keeps the time left steady. A new text is offered a few times a second, and whenever the
// whole percentage or the end is reached, so that it never lags behind the bar.
class ProgressDetail {
    Q_DECLARE_TR_FUNCTIONS(ProgressDetail)

public:
    // The text for this report, or none while the last one shown is too recent to replace.
    std::optional<QString> Update(qint64 bytesReceived, qint64 totalBytes);

    // totalBytes 0 or less: no length known; bytesPerSecond 0: no speed known yet.
    static QString Format(qint64 bytesReceived, qint64 totalBytes, double bytesPerSecond);
    // "33.7 kB".
    static QString Size(double bytes);

private:
    static QString TimeLeft(double seconds);

    QElapsedTimer sinceStart;
    QElapsedTimer sinceShown;
    // -1 for a download without a length; none before the first text.
    std::optional<int> shownPercent;
};

} // namespace Quintrel::VideoDownload::Presentation
