// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

namespace Quintrel::VideoDownload::Core {

// Writes one file on a worker thread: the bytes handed over, in order, then the close. The owner's
// thread never waits for the disk, neither for a write (a slow USB disk, a network share) nor for
// the close, which on ext4 may write the whole file back. Its signals come to the owner's thread
// from the event loop; none comes after the owner is destroyed, and a writer destroyed before its
// close drops what it has not written yet and closes the file on its own.
class FileWriter : public QObject {
    Q_OBJECT

public:
    // Handed over and not yet written, beyond which the owner should wait for Drained.
    static constexpr qint64 BacklogLimit = qint64{8} * 1024 * 1024;

    // Takes an open file descriptor, which it closes.
    explicit FileWriter(int fileDescriptor);
    ~FileWriter() override;
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    void Write(QByteArray data);
    // Empties the file once everything handed over before is written; what comes after starts
    // the file anew.
    void StartOver();
    // Closes the file once everything handed over is written; Closed follows.
    void Close();
    // The bytes handed over and not yet written.
    qint64 Backlog() const;

signals:
    // The backlog has come down below the limit after it was above.
    void Drained();
    // The first write or the close failed, with the system's reason; later bytes are dropped.
    void Failed(const QString& reason);
    void Closed();

private:
    struct State;

    static void Run(const std::shared_ptr<State>& state);

    std::shared_ptr<State> state;
};

} // namespace Quintrel::VideoDownload::Core
