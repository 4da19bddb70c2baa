// SPDX-License-Identifier: MIT

#include "Presentation/MainWindow.h"
#include "Presentation/Translations.h"
#include "Presentation/UnfinishedDownloads.h"
#include "Presentation/VideoDownloadAppContext.h"
#include "Program/CommandLine.h"

#include "Host/AppFramework/SingleInstance.h"
#include "Host/Forms/MessageDisplay.h"
#include "Host/Framework/ConcurrentSetUp.h"
#include "Host/Framework/TerminationSignals.h"

#include <QApplication>
#include <QDBusConnection>
#include <QStandardPaths>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <exception>
#include <optional>

using namespace Quintrel::VideoDownload::Presentation;
using Quintrel::Framework::ConcurrentSetUp;
using Quintrel::VideoDownload::CommandLine;

namespace {

int RunMainWindow(QApplication& application, const Quintrel::AppFramework::SingleInstance& instance,
                  const Quintrel::Framework::TerminationSignals& termination, const QStringList& request)
{
    // The accessibility bridge connects to the session bus while the first widgets are made; the
    // connection is made meanwhile, while this thread loads the font database.
    const ConcurrentSetUp sessionBus([] { QDBusConnection::sessionBus(); });
    VideoDownloadAppContext context;
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    VideoDownloadAppContext::SetDefaultOutputFolder(downloads.isEmpty() ? std::nullopt : std::optional(downloads));
    MainWindow window;
    window.AcceptStartRequests(instance);
    window.EndOn(termination);
    window.show();
    if (!request.isEmpty())
        window.TakeStartRequest(request);
    return application.exec();
}

} // namespace

int main(int argc, char* argv[])
{
    // Help, version and usage errors are answered before the application object touches the display.
    const CommandLine commandLine(CommandLine::FromArgv(argc, argv));
    if (const std::optional<int> status = commandLine.Answer(stdout, stderr))
        return *status;
    // Fontconfig reads its configuration and caches (about 2.5 ms) beside the application object's
    // construction, which touches no font; the first font is asked for by the main window.
    ConcurrentSetUp fontconfig([] { FcInit(); });
    QApplication application(argc, argv);
    fontconfig.Wait();
    QApplication::setApplicationName(QStringLiteral("VideoDownload"));
    QApplication::setApplicationVersion(QStringLiteral(VIDEODOWNLOAD_VERSION));
    Translations::Install(application);
    // Lets the desktop match the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.videodownload.VideoDownload"));
    // One instance per settings folder watches the clipboard and writes the settings; a later
    // start hands its arguments to it and ends.
    Quintrel::AppFramework::SingleInstance instance(QStringLiteral("videodownload"),
                                                    QStandardPaths::writableLocation(
                                                        QStandardPaths::GenericConfigLocation));
    const std::optional<QString> address = commandLine.Address();
    const QStringList request = address ? QStringList{*address} : QStringList{};
    try {
        if (instance.HandOver(request))
            return 0;
    } catch (const std::exception& error) {
        // Started from a terminal or from the desktop: both are told.
        std::fprintf(stderr, "%s\n", error.what());
        Quintrel::Windows::Forms::MessageDisplay::ShowError(error);
        return 1;
    }
    // From here on a logout or Ctrl+C ends the program as closing it does.
    const Quintrel::Framework::TerminationSignals termination;
    UnfinishedDownloads::RemoveLeftovers();
    return RunMainWindow(application, instance, termination, request);
}
