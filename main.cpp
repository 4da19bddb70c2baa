#include "Presentation/MainWindow.h"
#include "Presentation/VideoDownloadAppContext.h"

#include <QApplication>
#include <QStandardPaths>

using Quintrel::VideoDownload::Presentation::MainWindow;
using Quintrel::VideoDownload::Presentation::VideoDownloadAppContext;

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VideoDownload"));
    QApplication::setApplicationVersion(QStringLiteral(VIDEODOWNLOAD_VERSION));

    VideoDownloadAppContext context;
    VideoDownloadAppContext::SetDefaultOutputFolder(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    MainWindow window;
    window.show();
    return application.exec();
}
