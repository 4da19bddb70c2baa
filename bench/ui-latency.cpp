// SPDX-License-Identifier: MIT

// The driver of bench/ui-latency: one download job in a download panel, in this process, as the
// panel's buttons start it, its save dialog answered with TARGET, while a timer of the
// user-interface thread notes how late each of its firings comes. The stalls are counted from the
// moment the transfer runs until it has left the running downloads and its window says completed
// (in audio mode, after the audio has been taken out).
//   ui-latency PROXY ADDRESS TARGET video|audio
// PROXY is the local video service's address. Prints "SECONDS LONGEST-MS P99-MS OVER-50-MS TICKS
// LONGEST-AT" (the seconds from the start to the longest stall's beginning);
// exits 0 when the download completed, 1 when it failed or showed a message, 2 on a usage error.
#include "Presentation/DownloadPanel.h"
#include "Presentation/DownloadProgressWindow.h"
#include "Presentation/VideoDownloader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHostAddress>
#include <QLineEdit>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

using Quintrel::VideoDownload::Presentation::DownloadPanel;
using Quintrel::VideoDownload::Presentation::DownloadProgressWindow;
using Quintrel::VideoDownload::Presentation::VideoDownloader;

namespace {

// Short enough to see a stall of a few milliseconds, long enough that the probe itself costs
// the thread next to nothing.
constexpr int ProbeIntervalMilliseconds = 2;
constexpr double StallLimitMilliseconds = 50;
constexpr int DialogPollMilliseconds = 10;
// A guard against a hang, far beyond any case's time.
constexpr int RunLimitMilliseconds = 15 * 60'000;

// The video service for its hosts; the stream server on 127.0.0.1 directly, whatever Qt's own rule
// for loopback addresses is.
class ServiceProxyFactory : public QNetworkProxyFactory {
public:
    explicit ServiceProxyFactory(const QNetworkProxy& serviceProxy)
        : service(serviceProxy)
    {
    }

    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        const QHostAddress host(query.peerHostName());
        if (!host.isNull() && host.isLoopback())
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return {service};
    }

private:
    QNetworkProxy service;
};

// Answers the job's modal dialogs as a user would: the save dialog with the target, every message
// box by closing it (any message means the run failed). The lookup's wait closes by itself.
class DialogAnswers {
public:
    explicit DialogAnswers(QString targetFile)
        : target(std::move(targetFile))
    {
        QObject::connect(&poll, &QTimer::timeout, [this] { Answer(QApplication::activeModalWidget()); });
        poll.start(DialogPollMilliseconds);
    }

    const QStringList& Messages() const { return messages; }

private:
    void Answer(QWidget* modal)
    {
        if (!modal || !modal->isVisible() || answered.contains(modal))
            return;
        answered.append(modal);
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name) {
                messages << QStringLiteral("the save dialog has no file name box");
                QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
                return;
            }
            name->setText(target);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages << box->text();
            QMetaObject::invokeMethod(box, &QWidget::close, Qt::QueuedConnection);
        }
    }

    QString target;
    QTimer poll;
    QList<QPointer<QWidget>> answered;
    QStringList messages;
};

// The lateness of each firing of a precise timer on this thread: the gap to the one before, less
// the interval. Qt fires a late timer once and not again for every interval missed, so a stall
// shows as one long gap.
class StallProbe {
public:
    explicit StallProbe(std::function<void()> onTick)
        : everyTick(std::move(onTick))
    {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(ProbeIntervalMilliseconds);
        QObject::connect(&timer, &QTimer::timeout, [this] { Tick(); });
        clock.start();
        timer.start();
    }

    void Start()
    {
        measuring = true;
        started = clock.nsecsElapsed();
        last = started;
    }

    void Stop()
    {
        measuring = false;
        ended = clock.nsecsElapsed();
        timer.stop();
    }

    bool Measuring() const { return measuring; }
    double Seconds() const { return static_cast<double>(ended - started) / 1e9; }
    const std::vector<double>& Stalls() const { return stalls; }
    double Longest() const { return longest; }
    // When the longest stall began, in seconds from the start.
    double LongestStart() const { return longestStart; }

private:
    void Tick()
    {
        const qint64 now = clock.nsecsElapsed();
        if (measuring) {
            const double gap = static_cast<double>(now - last) / 1e6;
            stalls.push_back(std::max(0.0, gap - ProbeIntervalMilliseconds));
            if (stalls.back() > longest) {
                longest = stalls.back();
                longestStart = static_cast<double>(last - started) / 1e9;
            }
        }
        last = now;
        everyTick();
    }

    std::function<void()> everyTick;
    QTimer timer;
    QElapsedTimer clock;
    bool measuring = false;
    qint64 started = 0;
    qint64 ended = 0;
    qint64 last = 0;
    std::vector<double> stalls;
    double longest = 0;
    double longestStart = 0;
};

DownloadProgressWindow* ShownProgressWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<DownloadProgressWindow*>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VideoDownload"));
    const QStringList arguments = QApplication::arguments();
    const QUrl proxy(arguments.value(1));
    if (arguments.size() != 5 || proxy.port() <= 0
        || (arguments[4] != QLatin1String("video") && arguments[4] != QLatin1String("audio"))) {
        std::fprintf(stderr, "usage: ui-latency PROXY ADDRESS TARGET video|audio\n");
        return 2;
    }
    const QString& address = arguments[2];
    const bool audio = arguments[4] == QLatin1String("audio");
    QNetworkProxyFactory::setApplicationProxyFactory(new ServiceProxyFactory(
        QNetworkProxy(QNetworkProxy::HttpProxy, proxy.host(), static_cast<quint16>(proxy.port()))));

    QWidget host;
    host.setWindowTitle(QStringLiteral("ui-latency"));
    auto* panel = new DownloadPanel(&host);
    host.show();
    host.activateWindow();

    DialogAnswers answers(arguments[3]);
    bool failed = false;
    QPointer<DownloadProgressWindow> window;
    auto job = std::make_shared<VideoDownloader>();
    job->Panel = panel;
    job->AudioMode = audio;

    QTimer ending;
    std::unique_ptr<StallProbe> probe;
    probe = std::make_unique<StallProbe>([&] {
        if (!probe->Measuring()) {
            if (!VideoDownloader::ActiveTasks().empty()) {
                window = ShownProgressWindow();
                probe->Start();
            }
            return;
        }
        // A failed download closes its window before its message comes up.
        const bool closed = !window || !window->isVisible();
        if (VideoDownloader::ActiveTasks().empty() && (closed || window->IsCompleted())) {
            probe->Stop();
            failed = failed || closed;
            if (!closed)
                window->close();
            ending.start(DialogPollMilliseconds);
        }
    });
    // Ends once the messages of the end, if any, have been answered and closed, so that no dialog's
    // loop is left from the inside.
    QObject::connect(&ending, &QTimer::timeout, [] {
        if (!QApplication::activeModalWidget())
            QApplication::quit();
    });
    QTimer::singleShot(0, &application, [&] {
        if (!job->Download(address)) {
            failed = true;
            QApplication::quit();
        }
        // From here only the download keeps the job, as the panel lets go of it.
        job.reset();
    });
    QTimer::singleShot(RunLimitMilliseconds, &application, [&] {
        std::fprintf(stderr, "ui-latency: the download did not end in time\n");
        failed = true;
        QApplication::quit();
    });
    QApplication::exec();

    for (const QString& message : answers.Messages())
        std::fprintf(stderr, "ui-latency: message shown: %s\n", qUtf8Printable(message));
    if (failed || !answers.Messages().isEmpty() || probe->Measuring()) {
        std::fprintf(stderr, "ui-latency: the download did not complete\n");
        return 1;
    }
    const std::vector<double>& stalls = probe->Stalls();
    const auto over = std::count_if(stalls.begin(), stalls.end(), [](double s) { return s > StallLimitMilliseconds; });
    std::printf("%.3f %.1f %.1f %ld %zu %.3f\n", probe->Seconds(), probe->Longest(), Percentile(stalls, 0.99),
                static_cast<long>(over), stalls.size(), probe->LongestStart());
    return 0;
}
