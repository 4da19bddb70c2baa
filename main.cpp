#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VideoDownload"));
    QApplication::setApplicationVersion(QStringLiteral(VIDEODOWNLOAD_VERSION));
    QWidget window;
    window.show();
    return application.exec();
}
