// SPDX-License-Identifier: MIT

#include "DownloadJournal.h"

#include "DownloadJournalFormat.h"

#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QSaveFile>

#include <sys/stat.h>
#include <unistd.h>

namespace Quintrel::VideoDownload::Core {

namespace {

const QString JournalSuffix = QStringLiteral(".journal");
const QString LockSuffix = QStringLiteral(".lock");
// A journal names a few files per running download; anything larger is not one of ours.
constexpr qint64 LargestJournal = 1 << 20;
// The random names make a clash unlikely; after this many, the folder is not usable.
constexpr int NameAttempts = 10;

QString LockOf(const QString& journal)
{
    return journal.chopped(JournalSuffix.size()) + LockSuffix;
}

std::unique_ptr<QLockFile> Lock(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(path);
    // Only a process that has ended leaves a stale lock; a living one holds it however long it runs.
    lock->setStaleLockTime(0);
    return lock->tryLock(0) ? std::move(lock) : nullptr;
}

bool IsStillTheFile(const DownloadJournal::File& file)
{
    using Kind = DownloadJournal::Kind;
    struct stat status {};
    if (::lstat(QFile::encodeName(file.Path).constData(), &status) != 0 || status.st_dev != file.Device
        || status.st_ino != file.Inode)
        return false;
    if (file.What == Kind::Folder)
        return S_ISDIR(status.st_mode);
    return S_ISREG(status.st_mode) && (file.What != Kind::Placeholder || status.st_size == 0);
}

// Links inside a folder are removed, never followed.
bool Remove(const DownloadJournal::File& file)
{
    if (file.What == DownloadJournal::Kind::Folder)
        return QDir(file.Path).removeRecursively();
    return ::unlink(QFile::encodeName(file.Path).constData()) == 0;
}

} // namespace

DownloadJournal::DownloadJournal(QString journalFolder)
    : folder(std::move(journalFolder))
{
}

// Entries still noted stay in the journal for the next start; the lock goes, which marks the
// journal as left by a process that has ended.
DownloadJournal::~DownloadJournal() = default;

DownloadJournal& DownloadJournal::Process()
{
    static DownloadJournal journal(DefaultFolder());
    return journal;
}

QString DownloadJournal::DefaultFolder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(state))
        state = QDir::home().filePath(QStringLiteral(".local/state"));
    return QDir(state).filePath(QStringLiteral("VideoDownload"));
}

quint64 DownloadJournal::NewEntry()
{
    const QMutexLocker locker(&mutex);
    return ++lastEntry;
}

void DownloadJournal::Note(quint64 entry, const std::vector<File>& files)
{
    const QMutexLocker locker(&mutex);
    entries[entry] = files;
    Write();
}

void DownloadJournal::Forget(quint64 entry)
{
    const QMutexLocker locker(&mutex);
    if (entries.erase(entry) > 0)
        Write();
}

int DownloadJournal::RemoveLeftovers()
{
    const QMutexLocker locker(&mutex);
    const QDir journals(folder);
    int removed = 0;
    for (const QString& name :
         journals.entryList({QStringLiteral("downloads-*") + JournalSuffix}, QDir::Files | QDir::Hidden)) {
        const QString journal = journals.filePath(name);
        if (journal == journalPath)
            continue;
        // Held while the journal's process runs: its downloads are not over.
        const std::unique_ptr<QLockFile> owner = Lock(LockOf(journal));
        if (!owner)
            continue;
        removed += RemoveFilesOf(journal);
        QFile::remove(journal);
    }
    return removed;
}

void DownloadJournal::Write()
{
    // Without downloads there is nothing to note: the journal and its lock go until the next one.
    if (entries.empty()) {
        if (!journalPath.isEmpty())
            QFile::remove(journalPath);
        journalPath.clear();
        lock.reset();
        return;
    }
    if (!lock)
        Open();
    if (!lock)
        return;
    QSaveFile file(journalPath);
    if (file.open(QIODevice::WriteOnly))
        file.write(DownloadJournalFormat::Write(entries));
    file.commit();
}

// A journal whose name is taken already is one that an ended process left for the next start.
void DownloadJournal::Open()
{
    if (!QDir().mkpath(folder))
        return;
    for (int attempt = 0; attempt < NameAttempts && !lock; ++attempt) {
        const QString base = QDir(folder).filePath(QStringLiteral("downloads-")
                                                   + QString::number(QRandomGenerator::global()->generate64(), 36));
        std::unique_ptr<QLockFile> candidate = Lock(base + LockSuffix);
        if (candidate && !QFile::exists(base + JournalSuffix)) {
            lock = std::move(candidate);
            journalPath = base + JournalSuffix;
        }
    }
}

int DownloadJournal::RemoveFilesOf(const QString& journal)
{
    QFile file(journal);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    int downloads = 0;
    for (const auto& [entry, files] : DownloadJournalFormat::Read(file.read(LargestJournal))) {
        bool removedAny = false;
        for (const File& left : files) {
            if (IsStillTheFile(left) && Remove(left))
                removedAny = true;
        }
        if (removedAny)
            ++downloads;
    }
    return downloads;
}

} // namespace Quintrel::VideoDownload::Core
