// SPDX-License-Identifier: MIT

#pragma once

#include <QLockFile>
#include <QMutex>
#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace Quintrel::VideoDownload::Core {

// Notes on disk which files the running downloads made, so that a start after a crash or a kill
// removes what a download that never ended left. Each process keeps a journal of its own beside a
// lock that it holds while it runs, so that a start cleans up after processes that are gone only,
// never under a running one. Any thread.
class DownloadJournal {
public:
    enum class Kind {
        File,
        // An empty placeholder, which is removed only while it is still empty.
        Placeholder,
        // A private work folder, which goes with everything in it.
        Folder
    };
    struct File {
        QString Path;
        quint64 Device = 0;
        quint64 Inode = 0;
        Kind What = Kind::File;
    };

    // The journals kept in `folder`.
    explicit DownloadJournal(QString folder);
    ~DownloadJournal();
    DownloadJournal(const DownloadJournal&) = delete;
    DownloadJournal& operator=(const DownloadJournal&) = delete;

    // The process's journal, in the user's state folder.
    static DownloadJournal& Process();
    // $XDG_STATE_HOME/VideoDownload, by default ~/.local/state/VideoDownload.
    static QString DefaultFolder();

    // A number for a new download's entry.
    quint64 NewEntry();
    // Notes the files of a download, in place of what was noted for it before. The journal is
    // written beside and then renamed, so that it is always whole; a journal that cannot be
    // written costs only the clean-up after a crash, and the download goes on.
    void Note(quint64 entry, const std::vector<File>& files);
    // The download has ended: its files are gone or kept.
    void Forget(quint64 entry);

    // Removes the files named in the journals of processes that have ended, as far as they are
    // still the very files made (same device and inode; a placeholder only while empty), and those
    // journals. Returns the number of downloads whose files were removed. What cannot be read is
    // ignored: nothing is deleted on a guess.
    int RemoveLeftovers();

private:
    void Write();
    void Open();
    static int RemoveFilesOf(const QString& journal);

    const QString folder;
    QMutex mutex;
    std::map<quint64, std::vector<File>> entries;
    quint64 lastEntry = 0;
    QString journalPath;
    std::unique_ptr<QLockFile> lock;
};

} // namespace Quintrel::VideoDownload::Core
