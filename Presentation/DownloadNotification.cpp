// SPDX-License-Identifier: MIT

#include "DownloadNotification.h"

#include "DownloadTask.h"

#include "Host/Shell/DesktopNotifications.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>

namespace Quintrel::VideoDownload::Presentation {

using Win32::DesktopNotifications;

void DownloadNotification::Completed(const QString& title, const QString& file, QWidget* owner)
{
    const QPointer<QWidget> messagesOwner(owner);
    std::vector<DesktopNotifications::Action> actions{
        {QStringLiteral("open"), tr("Open"), [file, messagesOwner] { DownloadTask::View(file, messagesOwner); }},
        {QStringLiteral("show-in-folder"), tr("Show in folder"),
         [file, messagesOwner] { DownloadTask::ShowInFolder(file, messagesOwner); }},
    };
    DesktopNotifications::Instance().Notify(Summary(tr("Download complete"), title, file),
                                            QDir::toNativeSeparators(file), std::move(actions));
}

void DownloadNotification::Failed(const QString& title, const QString& file, const QString& reason)
{
    DesktopNotifications::Instance().Notify(Summary(tr("Download failed"), title, file),
                                            QDir::toNativeSeparators(file) + QLatin1Char('\n') + reason);
}

// A video without a title is known by its file.
QString DownloadNotification::Summary(const QString& heading, const QString& title, const QString& file)
{
    return tr("%1: %2").arg(heading, title.isEmpty() ? QFileInfo(file).fileName() : title);
}

} // namespace Quintrel::VideoDownload::Presentation
