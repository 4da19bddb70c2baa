// SPDX-License-Identifier: MIT

#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace Quintrel::VideoDownload::Testing {

// The local video service (tools/videoservice) on a free port of 127.0.0.1, for one test.
// From its start the process's HTTP requests go through it: the application proxy is set, so
// neither the environment nor a desktop session's proxy settings count. It stays set once the
// service has stopped, so that later requests fail on the closed port instead of leaving the machine.
class VideoServiceProcess {
public:
    // Throws std::runtime_error when the service does not start. An answers folder other than
    // the service's own lets a test serve answer files it writes itself.
    explicit VideoServiceProcess(const QString& answersFolder = QString());
    ~VideoServiceProcess();
    VideoServiceProcess(const VideoServiceProcess&) = delete;
    VideoServiceProcess& operator=(const VideoServiceProcess&) = delete;

    // The address it printed, such as "http://127.0.0.1:40331".
    const QUrl& Address() const { return address; }
    // A stream address on the service's stream host, with the query given.
    static QUrl StreamAddress(const QString& query);
    // The path of one of the stream files it serves.
    static QString StreamFile(const QString& name);

    // The lines it has logged so far, one per request.
    QStringList Log();
    // Waits up to timeoutMilliseconds for a logged line that contains text.
    bool WaitForLog(const QString& text, int timeoutMilliseconds = 10'000);
    // Ends the service; the connections it holds close.
    void Stop();

private:
    void ReadOutput();

    QProcess process;
    QUrl address;
    QString output;
};

} // namespace Quintrel::VideoDownload::Testing
