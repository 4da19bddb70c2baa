// SPDX-License-Identifier: MIT

// The program as main.cpp starts it, with a user who starts one download: for the tests of what a
// kill or a signal in the middle of a download leaves. It tells its parent on standard output
// what a user would see: each message box ("message: TEXT"), and once the download's first bytes
// are on disk, "transferring: PATH". With a yt-dlp, the download goes through it.
// Usage: scripted-start PROXY_PORT (video|audio|none) ADDRESS TARGET [YT_DLP]

#include "Presentation/DownloadManager.h"
#include "Presentation/DownloadTask.h"
#include "Presentation/MainWindow.h"
#include "Presentation/Properties/Settings.h"
#include "Presentation/UnfinishedDownloads.h"
#include "Presentation/VideoDownloader.h"

#include "Host/Framework/TerminationSignals.h"

#include "tests/Presentation/JobDialogAnswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QNetworkProxy>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace Quintrel::VideoDownload::Presentation;
using Quintrel::VideoDownload::Testing::JobDialogAnswers;
using Quintrel::VideoDownload::Testing::ShownMessage;

namespace {

void Tell(const char* what, const QString& text)
{
    std::printf("%s: %s\n", what, text.toUtf8().constData());
    std::fflush(stdout);
}

void StartDownload(MainWindow& window, const QString& mode, const QString& address)
{
    window.TakeStartRequest({address});
    auto* button = window.findChild<QAbstractButton*>(mode == QLatin1String("audio") ? QStringLiteral("audioButton")
                                                                                     : QStringLiteral("videoButton"));
    button->click();
}

// In the download itself, or in the folder of yt-dlp's work beside it.
bool BytesOnDisk(const QString& download)
{
    if (QFileInfo(download).size() > 0)
        return true;
    const QFileInfoList beside =
        QDir(QFileInfo(download).absolutePath()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    return std::any_of(beside.begin(), beside.end(),
                       [](const QFileInfo& folder) { return !QDir(folder.filePath()).isEmpty(); });
}

// Polled: the download runs in this process's event loop.
void TellOnceTransferring(QTimer& poll)
{
    const DownloadManager::Tasks running = VideoDownloader::ActiveTasks().All();
    if (running.empty())
        return;
    const QString download = running.front()->Downloader->TempPath;
    if (BytesOnDisk(download)) {
        Tell("transferring", download);
        poll.stop();
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VideoDownload"));
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 5 && arguments.size() != 6) {
        std::fprintf(stderr, "usage: scripted-start PROXY_PORT (video|audio|none) ADDRESS TARGET [YT_DLP]\n");
        return 2;
    }
    if (arguments.size() == 6) {
        Properties::Settings::Default().SetStreamSource(QStringLiteral("yt-dlp"));
        Properties::Settings::Default().SetYtDlpPath(arguments[5]);
    }
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), arguments[1].toUShort()));
    const QString mode = arguments[2];

    const Quintrel::Framework::TerminationSignals termination;
    UnfinishedDownloads::RemoveLeftovers();
    JobDialogAnswers answers;
    answers.WhenMessageShown([](const ShownMessage& message) { Tell("message", message.text); });
    answers.SaveAs(arguments[4]);
    MainWindow window;
    window.EndOn(termination);
    window.show();
    QTimer poll;
    if (mode != QLatin1String("none")) {
        QTimer::singleShot(0, &window, [&] { StartDownload(window, mode, arguments[3]); });
        QObject::connect(&poll, &QTimer::timeout, &poll, [&poll] { TellOnceTransferring(poll); });
        poll.start(20);
    }
    return application.exec();
}
