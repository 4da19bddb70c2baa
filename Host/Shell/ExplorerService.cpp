#include "ExplorerService.h"

#include "Host/Shell/FileManagerInterface.h"
#include "Host/Shell/ShellFolders.h"

#include <QDBusMessage>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

namespace Quintrel::Win32 {

namespace {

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
    return reply.type() == QDBusMessage::ReplyMessage;
}

} // namespace

bool ExplorerService::RevealFile(const QString& path)
{
    return RevealFile(path, QDBusConnection::sessionBus());
}

bool ExplorerService::RevealFile(const QString& path, const QDBusConnection& bus)
{
    if (path.isEmpty())
        return false;
    const QFileInfo file(path);
    // A file that is not there cannot be selected; its folder is the best we can show.
    if (file.exists()) {
        const QString uri = QUrl::fromLocalFile(file.absoluteFilePath()).toString(QUrl::FullyEncoded);
        if (ShowItemsOnBus(uri, bus))
            return true;
    }
    return Framework::ShellFolders::OpenFolder(file.absolutePath());
}

} // namespace Quintrel::Win32
