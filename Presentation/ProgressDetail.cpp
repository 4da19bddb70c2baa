// SPDX-License-Identifier: MIT

#include "ProgressDetail.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace Quintrel::VideoDownload::Presentation {

namespace {

constexpr qint64 ShownEveryMilliseconds = 250;
// The speed shown is that of this last stretch.
constexpr qint64 SpeedWindowMilliseconds = 5000;
constexpr double Kilo = 1000.0;

} // namespace

std::optional<QString> ProgressDetail::Update(qint64 bytesReceived, qint64 totalBytes)
{
    if (!clock.isValid())
        clock.start();
    return Update(bytesReceived, totalBytes, clock.elapsed());
}

std::optional<QString> ProgressDetail::Update(qint64 bytesReceived, qint64 totalBytes, qint64 atMilliseconds)
{
    Remember(bytesReceived, atMilliseconds);
    const int percent = totalBytes > 0 ? static_cast<int>(bytesReceived * 100 / totalBytes) : -1;
    const bool finished = totalBytes > 0 && bytesReceived >= totalBytes;
    // The line keeps up with the bar, which moves by whole percents, and with the end.
    const bool barMoved = percent != shownPercent;
    if (shownAt && atMilliseconds - *shownAt < ShownEveryMilliseconds && !finished && !barMoved)
        return std::nullopt;
    shownAt = atMilliseconds;
    shownPercent = percent;
    return Format(bytesReceived, totalBytes, RecentSpeed());
}

void ProgressDetail::Remember(qint64 bytesReceived, qint64 at)
{
    // A download that starts over has a speed of its own.
    if (!samples.empty() && bytesReceived < samples.back().bytes)
        samples.clear();
    samples.push_back({at, bytesReceived});
    // The one sample at or before the window's start stays: after a stall it spans the stall.
    while (samples.size() > 2 && samples[1].at <= at - SpeedWindowMilliseconds)
        samples.pop_front();
}

double ProgressDetail::RecentSpeed() const
{
    const qint64 span = samples.back().at - samples.front().at;
    // Too soon after the start, a speed says nothing yet.
    if (span < ShownEveryMilliseconds)
        return 0;
    return static_cast<double>(samples.back().bytes - samples.front().bytes) * 1000.0 / static_cast<double>(span);
}

QString ProgressDetail::Format(qint64 bytesReceived, qint64 totalBytes, double bytesPerSecond)
{
    // A double holds every byte count up to 8 PiB exactly, far beyond any download.
    const double received = static_cast<double>(bytesReceived);
    const double total = static_cast<double>(totalBytes);
    QString text = totalBytes <= 0 ? Size(received) : tr("%1 of %2").arg(Size(received), Size(total));
    // Leaving here also keeps the division by the speed below from meeting zero.
    if (bytesPerSecond <= 0)
        return text;
    text += tr(", %1/s").arg(Size(bytesPerSecond));
    if (totalBytes > 0 && bytesReceived < totalBytes)
        text += tr(", %1 left").arg(TimeLeft((total - received) / bytesPerSecond));
    return text;
}

QString ProgressDetail::Size(double bytes)
{
    const QLocale locale;
    if (qRound64(bytes) == 1)
        return tr("1 byte");
    if (bytes < Kilo)
        return tr("%1 bytes").arg(locale.toString(qRound64(bytes)));
    if (bytes < Kilo * Kilo)
        return tr("%1 kB").arg(locale.toString(bytes / Kilo, 'f', 1));
    if (bytes < Kilo * Kilo * Kilo)
        return tr("%1 MB").arg(locale.toString(bytes / (Kilo * Kilo), 'f', 1));
    return tr("%1 GB").arg(locale.toString(bytes / (Kilo * Kilo * Kilo), 'f', 2));
}

QString ProgressDetail::TimeLeft(double seconds)
{
    // Rounding up keeps a running download from showing 0 s: 0.2 becomes 1 s, and 59.3 becomes 1
    // min 0 s.
    const qint64 whole = static_cast<qint64>(std::ceil(seconds));
    if (whole < 60)
        return tr("%1 s").arg(whole);
    if (whole < 3600)
        return tr("%1 min %2 s").arg(whole / 60).arg(whole % 60);
    // 3725 seconds give 1 h 2 min; the remaining 5 seconds are dropped.
    return tr("%1 h %2 min").arg(whole / 3600).arg(whole % 3600 / 60);
}

} // namespace Quintrel::VideoDownload::Presentation
