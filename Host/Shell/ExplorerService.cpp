// SPDX-License-Identifier: MIT

#include "ExplorerService.h"

#include "Host/Shell/FileManagerInterface.h"

#include <QDBusMessage>
#include <QFileInfo>
#include <QStringList>
#include <QTimer>
#include <QUrl>

namespace Quintrel::Win32 {

namespace {

// Reveals a file by asking the file manager over D-Bus first and opening the containing folder
// when that fails. RevealFile tries the bus only for a path that exists, and this blocking call
// tells it at once whether the fallback is needed. Both ways report through the event loop, so a
// caller never gets its outcome before RevealFile has returned.
bool ShowItemsOnBus(const QString& fileUri, const QDBusConnection& bus)
{
    if (!bus.isConnected())
        return false;
    namespace FileManager = FileManagerInterface;
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(FileManager::Service),
                                                       QLatin1String(FileManager::Path),
                                                       QLatin1String(FileManager::Interface),
                                                       QLatin1String(FileManager::ShowItems));
    call << QStringList{fileUri} << QString();
    const QDBusMessage reply = bus.call(call, QDBus::Block, FileManager::CallTimeoutMilliseconds);
    // A missing service, a refusal and a timeout all come back as an error message, not as a
    // reply.
    return reply.type() == QDBusMessage::ReplyMessage;
}

// Every outcome arrives from the event loop, as the opener's does.
void ReportLater(QObject* context, DesktopOpener::Outcome outcome, bool shown)
{
    QTimer::singleShot(0, context, [outcome = std::move(outcome), shown] { outcome(shown); });
}

} // namespace

void ExplorerService::RevealFile(const QString& path, QObject* context, DesktopOpener::Outcome outcome)
{
    RevealFile(path, QDBusConnection::sessionBus(), context, std::move(outcome));
}

void ExplorerService::RevealFile(const QString& path, const QDBusConnection& bus, QObject* context,
                                 DesktopOpener::Outcome outcome)
{
    const QFileInfo file(path);
    // A file that is not there cannot be selected; its folder is the best we can show.
    if (!path.isEmpty() && file.exists()) {
        const QString uri = QUrl::fromLocalFile(file.absoluteFilePath()).toString(QUrl::FullyEncoded);
        if (ShowItemsOnBus(uri, bus)) {
            ReportLater(context, std::move(outcome), true);
            return;
        }
    }
    // For /data/x/a.txt, whether it exists or not, the folder /data/x must exist; otherwise there
    // is nothing to open.
    if (path.isEmpty() || !QFileInfo(file.absolutePath()).isDir()) {
        ReportLater(context, std::move(outcome), false);
        return;
    }
    DesktopOpener::Open(file.absolutePath(), context, std::move(outcome));
}

} // namespace Quintrel::Win32
