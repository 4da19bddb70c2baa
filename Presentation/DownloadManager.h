// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>

#include <cstddef>
#include <memory>
#include <vector>

class QNetworkCookieJar;

namespace Quintrel::VideoDownload::Presentation {

class DownloadTask;

// The process's running downloads, in the order they were started, and what they share: the
// parent of their runs and the cookie jar. It tells the files they write (no second download may
// write one of them) and when the last one has left. One per process, made on first use and gone
// with the application object; user-interface thread only.
class DownloadManager : public QObject {
    Q_OBJECT
public:
    using Tasks = std::vector<std::shared_ptr<DownloadTask>>;

    static DownloadManager& Instance();
    ~DownloadManager() override;

    void Add(std::shared_ptr<DownloadTask> task);
    // A task that is not here is no error.
    void Remove(const std::shared_ptr<DownloadTask>& task);

    const Tasks& All() const;
    std::size_t size() const;
    bool empty() const;
    Tasks::const_iterator begin() const;
    Tasks::const_iterator end() const;
    const std::shared_ptr<DownloadTask>& back() const;
    const std::shared_ptr<DownloadTask>& operator[](std::size_t index) const;

    // The running download that writes `file` (its target or its temporary file), both compared
    // as the files they lead to; none when no download does.
    std::shared_ptr<DownloadTask> Writing(const QString& file) const;

    // The cookie jar of the process; no transfer is given it.
    const std::shared_ptr<QNetworkCookieJar>& Cookies() const;

signals:
    // The last running download has left.
    void Emptied();

private:
    DownloadManager();

    Tasks tasks;
    std::shared_ptr<QNetworkCookieJar> cookies;
};

} // namespace Quintrel::VideoDownload::Presentation
