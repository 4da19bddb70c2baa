// SPDX-License-Identifier: MIT

#pragma once

#include <QDBusContext>
#include <QMutex>
#include <QObject>
#include <QStringList>

// Answers ShowItems as a file manager on the bus would, and keeps what it was asked. Lives on a
// thread of its own, so that a caller blocking on the bus still gets its answer.
class StandInFileManager : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    struct Call {
        QStringList uris;
        QString startupId;
    };

    explicit StandInFileManager(bool failEveryCall);

    QList<Call> Calls() const;

public slots:
    void ShowItems(const QStringList& uris, const QString& startupId);

private:
    const bool failCalls;
    mutable QMutex mutex;
    QList<Call> calls;
};
