// SPDX-License-Identifier: MIT

// ytdlp-download ADDRESS FILE: the program's yt-dlp source on one address, as a download job runs
// it: the lookup, the best offer of video mode, and the download with a progress handler. Prints
// the seconds of the lookup and of the download; exits 0 when the download completed, 1 otherwise.
#include "Core/Sources/YtDlp/YtDlpChoice.h"
#include "Core/Sources/YtDlp/YtDlpDownloadClient.h"
#include "Core/Sources/YtDlp/YtDlpLookup.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <exception>

using namespace Quintrel::VideoDownload::Core;

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: ytdlp-download ADDRESS FILE\n");
        return 2;
    }
    int status = 1;
    try {
        const YtDlpExecutable ytDlp = YtDlpExecutable::Require(QString(), QStringLiteral("(none)"));
        // The empty proxy keeps yt-dlp off any proxy of the environment.
        const std::optional<QString> noProxy = QString(QLatin1String(""));
        QElapsedTimer clock;
        clock.start();
        YtDlpLookup lookup(ytDlp, noProxy);
        const YtDlpVideo video = lookup.Run(arguments[1]);
        const YtDlpChoice choice(video, false, YtDlpChoice::FfmpegOnPath());
        const qint64 lookedUp = clock.restart();
        YtDlpDownloadClient client(ytDlp, noProxy);
        qint64 received = 0;
        QObject::connect(&client, &TransferClient::DownloadProgressChanged,
                         [&](const DownloadProgressChangedEventArgs& e) { received = e.BytesReceived(); });
        QObject::connect(&client, &TransferClient::DownloadFileCompleted, [&](const AsyncCompletedEventArgs& e) {
            if (e.Error())
                std::fprintf(stderr, "ytdlp-download: %s\n", e.Error()->what());
            else
                status = 0;
            QCoreApplication::quit();
        });
        client.DownloadFileAsync(video, choice.Offers()[choice.PreselectedIndex()], arguments[2]);
        QCoreApplication::exec();
        std::printf("%.3f %.3f\n", lookedUp / 1000.0, clock.elapsed() / 1000.0);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ytdlp-download: %s\n", error.what());
    }
    return status;
}
