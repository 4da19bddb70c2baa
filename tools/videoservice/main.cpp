// SPDX-License-Identifier: MIT

// videoservice: a local stand-in for the video service, for tests, demos and trying things by hand.
// It prints the address it listens on, then one line per request.
#include "VideoService.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <exception>

// Reads the options, starts the service and runs the event loop that drives it. The listening
// socket is opened before the address is printed, so whoever reads that line can connect straight
// away. A bad port number exits with 2, a failure to listen with 1.
int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("videoservice"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Answers get_video_info requests for www.youtube.com and serves the streams of streams.youtube.com "
        "on 127.0.0.1. Point http_proxy at the address it prints."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("The port to listen on (0: a free one)."),
                                  QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption answers(QStringLiteral("answers"), QStringLiteral("The folder of the answer files."),
                                     QStringLiteral("FOLDER"), QStringLiteral(VIDEOSERVICE_ANSWERS_DIR));
    const QCommandLineOption streams(QStringLiteral("streams"), QStringLiteral("The folder of the stream files."),
                                     QStringLiteral("FOLDER"), QStringLiteral(VIDEOSERVICE_STREAMS_DIR));
    parser.addOptions({port, answers, streams});
    // Handles --help and unknown options itself, ending the process without coming back here.
    parser.process(application);

    bool portIsNumber = false;
    const uint portNumber = parser.value(port).toUInt(&portIsNumber);
    // A failed conversion also yields 0, which would pass for "a free port", hence the separate
    // flag. The range is checked before the cast to 16 bits, which would turn 65536 into 0.
    if (!portIsNumber || portNumber > 65535) {
        std::fprintf(stderr, "videoservice: --port takes a number from 0 to 65535.\n");
        return 2;
    }
    VideoService service(parser.value(answers), parser.value(streams));
    try {
        service.Listen(static_cast<quint16>(portNumber));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "videoservice: %s\n", error.what());
        return 1;
    }
    // Asks the service for its port, since with --port 0 the system has picked one.
    std::printf("http://127.0.0.1:%u\n", static_cast<unsigned>(service.Port()));
    // The event loop below runs on, so without this a caller reading through a pipe could wait for
    // the address indefinitely.
    std::fflush(stdout);
    return QCoreApplication::exec();
}
