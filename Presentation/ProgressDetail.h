// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>

#include <deque>
#include <optional>

namespace Quintrel::VideoDownload::Presentation {

// The line under a download's progress: "12.4 MB of 48.0 MB, 3.1 MB/s, 12 s left", or the bytes and
// the speed alone when the server sent no length. The speed is that of the last few seconds, so
// that a download that slows down or stalls shows it, and the time left follows it. A new text is
// offered a few times a second, and whenever the whole percentage or the end is reached, so that
// it never lags behind the bar.
class ProgressDetail {
    Q_DECLARE_TR_FUNCTIONS(ProgressDetail)

public:
    // The text for this report, or none while the last one shown is too recent to replace.
    std::optional<QString> Update(qint64 bytesReceived, qint64 totalBytes);
    // The same for a report made at a time of a monotonic clock, in milliseconds.
    std::optional<QString> Update(qint64 bytesReceived, qint64 totalBytes, qint64 atMilliseconds);

    // totalBytes 0 or less: no length known; bytesPerSecond 0: no speed known yet.
    static QString Format(qint64 bytesReceived, qint64 totalBytes, double bytesPerSecond);
    // "33.7 kB".
    static QString Size(double bytes);

private:
    struct Sample {
        qint64 at;
        qint64 bytes;
    };

    void Remember(qint64 bytesReceived, qint64 at);
    double RecentSpeed() const;
    static QString TimeLeft(double seconds);

    QElapsedTimer clock;
    // The reports of the last few seconds, and the one before them, from which the speed is taken.
    std::deque<Sample> samples;
    std::optional<qint64> shownAt;
    // -1 for a download without a length; none before the first text.
    std::optional<int> shownPercent;
};

} // namespace Quintrel::VideoDownload::Presentation
