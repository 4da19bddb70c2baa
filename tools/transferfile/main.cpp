// SPDX-License-Identifier: MIT

// transferfile ADDRESS FILE: downloads one address into a file with the program's transfer client,
// as a download job would (a progress handler included), and exits with 0 when the whole body
// arrived, 1 when the transfer failed, 2 on a usage error. transferfile --version prints its version.
#include "Core/CookieWebClient.h"

#include <QCoreApplication>
#include <QUrl>

#include <cstdio>

using Quintrel::VideoDownload::Core::AsyncCompletedEventArgs;
using Quintrel::VideoDownload::Core::CookieWebClient;
using Quintrel::VideoDownload::Core::DownloadProgressChangedEventArgs;
using Quintrel::VideoDownload::Core::TransferException;

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 2 && arguments[1] == QLatin1StringView("--version")) {
        std::printf("transferfile %s\n", VIDEODOWNLOAD_VERSION);
        return 0;
    }
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: transferfile ADDRESS FILE\n       transferfile --version\n");
        return 2;
    }

    CookieWebClient client;
    // What a job's handler does with each report: it reads the numbers for its window.
    qint64 received = 0;
    int status = 1;
    QObject::connect(&client, &CookieWebClient::DownloadProgressChanged,
                     [&](const DownloadProgressChangedEventArgs& e) { received = e.BytesReceived(); });
    QObject::connect(&client, &CookieWebClient::DownloadFileCompleted, [&](const AsyncCompletedEventArgs& e) {
        if (e.Error())
            std::fprintf(stderr, "transferfile: %s\n", e.Error()->what());
        else
            status = 0;
        QCoreApplication::quit();
    });
    try {
        client.DownloadFileAsync(QUrl(arguments[1]), arguments[2]);
    } catch (const TransferException& error) {
        std::fprintf(stderr, "transferfile: %s\n", error.what());
        return 1;
    }
    QCoreApplication::exec();
    return status;
}
