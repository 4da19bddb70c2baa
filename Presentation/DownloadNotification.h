// SPDX-License-Identifier: MIT

#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace Quintrel::VideoDownload::Presentation {

// Tells the desktop that a download the user is not looking at has ended: its title and file,
// and for a finished one the window's two offers, to open the file and to show it in its folder.
class DownloadNotification {
    Q_DECLARE_TR_FUNCTIONS(DownloadNotification)

public:
    // owner stands for the messages of the offers, while it is there.
    static void Completed(const QString& title, const QString& file, QWidget* owner);
    static void Failed(const QString& title, const QString& file, const QString& reason);

private:
    static QString Summary(const QString& heading, const QString& title, const QString& file);
};

} // namespace Quintrel::VideoDownload::Presentation
