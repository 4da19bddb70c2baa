// SPDX-License-Identifier: MIT

#include "Host/Shell/ExplorerService.h"

#include "tests/support/FakeDesktopOpener.h"
#include "tests/support/PrivateSessionBus.h"
#include "tests/support/StandInFileManager.h"
#include "tests/support/QStringPrinter.h"

#include <QDBusConnection>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using Quintrel::Win32::ExplorerService;

constexpr int OutcomeTimeoutMilliseconds = 10'000;

const QString fileManagerService = QStringLiteral("org.freedesktop.FileManager1");
const QString fileManagerPath = QStringLiteral("/org/freedesktop/FileManager1");

class ExplorerServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        // The space and the # both need encoding in a URI; a bare # would cut the name off and
        // start a fragment.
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
        // Qt keeps a named connection until it is told to drop it, even when no QDBusConnection
        // object refers to it any more.
        QDBusConnection::disconnectFromBus(clientConnectionName);
    }

    // A private bus, optionally with a stand-in file manager that answers or refuses ShowItems.
    QDBusConnection StartBus(bool withFileManager, bool failCalls = false)
    {
        bus = std::make_unique<PrivateSessionBus>(root.path());
        if (bus->Address().isEmpty()) {
            // A fatal assertion needs a function returning void, so the failure is added by hand.
            // The connection returned was never opened, and the callers stop at their
            // isConnected() check.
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

    // The comparison takes in the whole list, so the folder must have been opened exactly once and
    // nothing else with it.
    void ExpectFolderOpened() { EXPECT_EQ(opened.Opened(), QStringList{root.path()}); }

    // What the service reports, which may come only once the desktop's opener has exited.
    static std::optional<bool> Reveal(const QString& path, const std::optional<QDBusConnection>& bus = std::nullopt)
    {
        QObject context;
        std::optional<bool> outcome;
        // Writes into a local of this function, which therefore waits for the report before it
        // returns. After a timeout the result is empty and matches neither true nor false.
        const auto report = [&outcome](bool shown) { outcome = shown; };
        // Without a connection the overload is used that looks up the session bus by itself.
        if (bus)
            ExplorerService::RevealFile(path, *bus, &context, report);
        else
            ExplorerService::RevealFile(path, &context, report);
        EXPECT_TRUE(QTest::qWaitFor([&outcome] { return outcome.has_value(); }, OutcomeTimeoutMilliseconds));
        return outcome;
    }

    const QString serviceConnectionName = QStringLiteral("stand-in-file-manager");
    const QString clientConnectionName = QStringLiteral("explorer-service-client");
    // Declared before the bus, which is started with this path, and so removed after it: members
    // are destroyed in reverse order.
    QTemporaryDir root;
    QString file;
    FakeDesktopOpener opened;
    std::unique_ptr<PrivateSessionBus> bus;
    QThread serviceThread;
    std::unique_ptr<StandInFileManager> fileManager;
};

TEST_F(ExplorerServiceTest, FileManagerReceivesTheFileAsEncodedUri)
{
    const QDBusConnection client = StartBus(true);
    ASSERT_TRUE(client.isConnected());

    EXPECT_EQ(Reveal(file, client), true);

    const auto calls = fileManager->Calls();
    ASSERT_EQ(calls.size(), 1);
    // Space becomes %20 and # becomes %23, so the file manager gets the whole file name.
    EXPECT_EQ(calls.first().uris,
              QStringList{QStringLiteral("file://") + root.path() + QStringLiteral("/My%20video%20%231.mp4")});
    EXPECT_EQ(calls.first().startupId, QString());
    EXPECT_TRUE(opened.Opened().isEmpty()) << "the folder must not be opened as well";
}

TEST_F(ExplorerServiceTest, NoFileManagerOnTheBusOpensTheFolder)
{
    const QDBusConnection client = StartBus(false);
    ASSERT_TRUE(client.isConnected());

    EXPECT_EQ(Reveal(file, client), true);
    ExpectFolderOpened();
}

TEST_F(ExplorerServiceTest, RefusedCallOpensTheFolder)
{
    const QDBusConnection client = StartBus(true, true);
    ASSERT_TRUE(client.isConnected());

    EXPECT_EQ(Reveal(file, client), true);
    // The one recorded call shows that the file manager was asked before the folder was opened
    // instead.
    EXPECT_EQ(fileManager->Calls().size(), 1);
    ExpectFolderOpened();
}

TEST_F(ExplorerServiceTest, MissingFileOpensItsFolderWithoutAsking)
{
    const QDBusConnection client = StartBus(true);
    ASSERT_TRUE(client.isConnected());

    // The folder exists and only the file does not, so there is nothing to select but still
    // something to open.
    EXPECT_EQ(Reveal(root.filePath(QStringLiteral("gone.mp4")), client), true);
    EXPECT_TRUE(fileManager->Calls().isEmpty());
    ExpectFolderOpened();
}

TEST_F(ExplorerServiceTest, DisconnectedBusOpensTheFolder)
{
    // The path lies in the test's own folder, where no such socket was made, so connecting fails.
    const QDBusConnection client = QDBusConnection::connectToBus(QStringLiteral("unix:path=")
                                                                     + root.filePath(QStringLiteral("no-bus")),
                                                                 clientConnectionName);
    ASSERT_FALSE(client.isConnected());

    EXPECT_EQ(Reveal(file, client), true);
    ExpectFolderOpened();
}

// CTest runs every case in a process of its own, so the session bus is first looked up here, at an
// address where nothing listens, as on a machine without a desktop session.
TEST_F(ExplorerServiceTest, NoSessionBusOpensTheFolder)
{
    const char variable[] = "DBUS_SESSION_BUS_ADDRESS";
    // Keeps an unset variable apart from one set to nothing, which qgetenv alone would not, so
    // that the end of the test can restore exactly what was there.
    const std::optional<QByteArray> saved = qEnvironmentVariableIsSet(variable) ? std::optional(qgetenv(variable))
                                                                                : std::nullopt;
    // Has to happen before the first look at the session bus, as Qt holds on to that connection
    // once it is made.
    qputenv(variable, (QStringLiteral("unix:path=") + root.filePath(QStringLiteral("no-bus"))).toUtf8());

    EXPECT_EQ(Reveal(file), true);
    ExpectFolderOpened();
    if (saved)
        qputenv(variable, *saved);
    else
        qunsetenv(variable);
}

TEST_F(ExplorerServiceTest, EmptyPathRevealsNothing)
{
    // A connection that was never opened is enough, as no bus is needed to turn down an empty
    // path.
    EXPECT_EQ(Reveal(QString(), QDBusConnection(QStringLiteral("unused"))), false);
    EXPECT_TRUE(opened.Opened().isEmpty());
}

TEST_F(ExplorerServiceTest, AFolderThatIsGoneRevealsNothing)
{
    // Here the folder itself is missing, so unlike with a missing file there is nothing left to
    // open, and the outcome is false.
    EXPECT_EQ(Reveal(root.filePath(QStringLiteral("gone/video.mp4")), QDBusConnection(QStringLiteral("unused"))),
              false);
    EXPECT_TRUE(opened.Opened().isEmpty());
}

// The desktop's opener exits with a failure when no application takes folders.
TEST_F(ExplorerServiceTest, AnOpenerThatFailsIsReported)
{
    const FakeDesktopOpener failing(3);

    EXPECT_EQ(Reveal(file, QDBusConnection(QStringLiteral("unused"))), false);
    EXPECT_EQ(failing.Opened(), QStringList{root.path()});
}

TEST_F(ExplorerServiceTest, TheOutcomeIsNotReportedToAContextThatIsGone)
{
    // Declared outside the block, so it outlives the context and could still be written to by a
    // late report.
    bool reported = false;
    {
        // Destroyed at the end of the block, right after the request was made and before the event
        // loop has run again.
        QObject context;
        ExplorerService::RevealFile(file, QDBusConnection(QStringLiteral("unused")), &context,
                                    [&reported](bool) { reported = true; });
    }
    // The opener's process is gone once its outcome was handled.
    ASSERT_TRUE(QTest::qWaitFor([] { return QCoreApplication::instance()->findChildren<QProcess*>().isEmpty(); },
                                OutcomeTimeoutMilliseconds));
    // Losing the context drops only the report; the folder is opened all the same.
    EXPECT_EQ(opened.Opened(), QStringList{root.path()});
    EXPECT_FALSE(reported);
}

} // namespace
