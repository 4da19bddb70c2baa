// SPDX-License-Identifier: MIT

#include "QtTestRun.h"

#include "tests/support/ApplicationStateCheck.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int RunQtTests(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings and caches go to a folder of this run, never to the user's own.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toUtf8());
    qputenv("XDG_STATE_HOME", home.filePath(QStringLiteral("state")).toUtf8());

    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VideoDownload"));
    QApplication::setApplicationVersion(QStringLiteral(VIDEODOWNLOAD_VERSION));
    // Downloads come from the local video service's classic interface, whatever yt-dlp the machine
    // has; the tests of yt-dlp as the source choose it themselves.
    QSettings(QApplication::applicationName(), QApplication::applicationName())
        .setValue(QStringLiteral("StreamSource"), QStringLiteral("classic"));
    ApplicationStateCheck::Install();
    const int result = RUN_ALL_TESTS();
    // What the last test left to be deleted later (a network reply, say) goes before the
    // application object, as it would in the program's event loop, rather than leak with it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return result;
}
