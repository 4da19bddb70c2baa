#include "Host/Shell/ExplorerService.h"

#include "tests/support/OpenedUrlRecorder.h"
#include "tests/support/PrivateSessionBus.h"
#include "tests/support/StandInFileManager.h"
#include "tests/support/QStringPrinter.h"

#include <QDBusConnection>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using Quintrel::Win32::ExplorerService;

const QString fileManagerService = QStringLiteral("org.freedesktop.FileManager1");
const QString fileManagerPath = QStringLiteral("/org/freedesktop/FileManager1");

class ExplorerServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        file = root.filePath(QStringLiteral("My video #1.mp4"));
        QFile created(file);
        ASSERT_TRUE(created.open(QIODevice::WriteOnly));
    }

    void TearDown() override
    {
        if (fileManager) {
            QDBusConnection::disconnectFromBus(serviceConnectionName);
            serviceThread.quit();
            serviceThread.wait();
        }
        QDBusConnection::disconnectFromBus(clientConnectionName);
    }

    // A private bus, optionally with a stand-in file manager that answers or refuses ShowItems.
    QDBusConnection StartBus(bool withFileManager, bool failCalls = false)
    {
        bus = std::make_unique<PrivateSessionBus>(root.path());
        if (bus->Address().isEmpty()) {
            ADD_FAILURE() << bus->Failure().toStdString();
            return QDBusConnection(clientConnectionName);
        }
        if (withFileManager)
            ServeFileManager(failCalls);
        return QDBusConnection::connectToBus(bus->Address(), clientConnectionName);
    }

    void ServeFileManager(bool failCalls)
    {
        fileManager = std::make_unique<StandInFileManager>(failCalls);
        fileManager->moveToThread(&serviceThread);
        serviceThread.start();
        QDBusConnection service = QDBusConnection::connectToBus(bus->Address(), serviceConnectionName);
        ASSERT_TRUE(service.isConnected()) << service.lastError().message().toStdString();
        ASSERT_TRUE(service.registerService(fileManagerService));
        ASSERT_TRUE(service.registerObject(fileManagerPath, fileManager.get(), QDBusConnection::ExportAllSlots));
    }

    void ExpectFolderOpened()
    {
        ASSERT_EQ(opened.Urls().size(), 1);
        EXPECT_EQ(opened.Urls().first(), QUrl::fromLocalFile(root.path()));
    }

    const QString serviceConnectionName = QStringLiteral("stand-in-file-manager");
    const QString clientConnectionName = QStringLiteral("explorer-service-client");
    QTemporaryDir root;
    QString file;
    OpenedUrlRecorder opened;
    std::unique_ptr<PrivateSessionBus> bus;
    QThread serviceThread;
    std::unique_ptr<StandInFileManager> fileManager;
};

TEST_F(ExplorerServiceTest, FileManagerReceivesTheFileAsEncodedUri)
{
    const QDBusConnection client = StartBus(true);
    ASSERT_TRUE(client.isConnected());

    EXPECT_TRUE(ExplorerService::RevealFile(file, client));

    const auto calls = fileManager->Calls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls.first().uris,
              QStringList{QStringLiteral("file://") + root.path() + QStringLiteral("/My%20video%20%231.mp4")});
    EXPECT_EQ(calls.first().startupId, QString());
    EXPECT_TRUE(opened.Urls().isEmpty()) << "the folder must not be opened as well";
}

TEST_F(ExplorerServiceTest, NoFileManagerOnTheBusOpensTheFolder)
{
    const QDBusConnection client = StartBus(false);
    ASSERT_TRUE(client.isConnected());

    EXPECT_TRUE(ExplorerService::RevealFile(file, client));
    ExpectFolderOpened();
}

TEST_F(ExplorerServiceTest, RefusedCallOpensTheFolder)
{
    const QDBusConnection client = StartBus(true, true);
    ASSERT_TRUE(client.isConnected());

    EXPECT_TRUE(ExplorerService::RevealFile(file, client));
    EXPECT_EQ(fileManager->Calls().size(), 1);
    ExpectFolderOpened();
}

TEST_F(ExplorerServiceTest, MissingFileOpensItsFolderWithoutAsking)
{
    const QDBusConnection client = StartBus(true);
    ASSERT_TRUE(client.isConnected());

    EXPECT_TRUE(ExplorerService::RevealFile(root.filePath(QStringLiteral("gone.mp4")), client));
    EXPECT_TRUE(fileManager->Calls().isEmpty());
    ExpectFolderOpened();
}

TEST_F(ExplorerServiceTest, DisconnectedBusOpensTheFolder)
{
    const QDBusConnection client =
        QDBusConnection::connectToBus(QStringLiteral("unix:path=") + root.filePath(QStringLiteral("no-bus")),
                                      clientConnectionName);
    ASSERT_FALSE(client.isConnected());

    EXPECT_TRUE(ExplorerService::RevealFile(file, client));
    ExpectFolderOpened();
}

// CTest runs every case in a process of its own, so the session bus is first looked up here, at an
// address where nothing listens, as on a machine without a desktop session.
TEST_F(ExplorerServiceTest, NoSessionBusOpensTheFolder)
{
    const char variable[] = "DBUS_SESSION_BUS_ADDRESS";
    const std::optional<QByteArray> saved =
        qEnvironmentVariableIsSet(variable) ? std::optional(qgetenv(variable)) : std::nullopt;
    qputenv(variable, (QStringLiteral("unix:path=") + root.filePath(QStringLiteral("no-bus"))).toUtf8());

    EXPECT_TRUE(ExplorerService::RevealFile(file));
    ExpectFolderOpened();
    if (saved)
        qputenv(variable, *saved);
    else
        qunsetenv(variable);
}

TEST_F(ExplorerServiceTest, EmptyPathRevealsNothing)
{
    EXPECT_FALSE(ExplorerService::RevealFile(QString(), QDBusConnection(QStringLiteral("unused"))));
    EXPECT_TRUE(opened.Urls().isEmpty());
}

} // namespace
