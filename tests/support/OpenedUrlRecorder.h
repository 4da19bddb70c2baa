// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// While it lives, takes the place of the desktop's handler for file URLs, so that tests see what
// would have been opened in the file browser without starting one.
class OpenedUrlRecorder : public QObject {
    Q_OBJECT
public:
    OpenedUrlRecorder();
    ~OpenedUrlRecorder() override;

    const QList<QUrl>& Urls() const { return urls; }

public slots:
    void Open(const QUrl& url);

private:
    QList<QUrl> urls;
};
