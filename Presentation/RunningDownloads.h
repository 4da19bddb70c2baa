// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>

#include <cstddef>
#include <memory>
#include <vector>

namespace Quintrel::VideoDownload::Presentation {

class DownloadTask;

// The downloads whose transfer runs, in the order they were started, and the files they write:
// no second download may write one of them. Touched on the user-interface thread only.
class RunningDownloads : public QObject {
    Q_OBJECT
public:
    using Tasks = std::vector<std::shared_ptr<DownloadTask>>;

    void Add(std::shared_ptr<DownloadTask> task);
    // A task that is not here is no error.
    void Remove(const std::shared_ptr<DownloadTask>& task);
    void Clear();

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

signals:
    // The last running download has left.
    void Emptied();

private:
    Tasks tasks;
};

} // namespace Quintrel::VideoDownload::Presentation
