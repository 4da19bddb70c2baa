// SPDX-License-Identifier: MIT

#include "tests/support/FakeDesktopOpener.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Puts a script named xdg-open into a temporary folder and changes PATH so that it is found; the
// script appends its first argument to a log there, which Opened reads back line by line. The
// destructor restores the saved PATH.
QString LogOf(const QTemporaryDir& folder)
{
    return folder.filePath(QStringLiteral("opened"));
}

} // namespace

FakeDesktopOpener::FakeDesktopOpener(std::optional<int> exitStatus)
    : savedPath(qgetenv("PATH"))
{
    EXPECT_TRUE(folder.isValid());
    if (!exitStatus) {
        qputenv("PATH", folder.path().toLocal8Bit());
        return;
    }
    QFile script(folder.filePath(QStringLiteral("xdg-open")));
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    // arg fills only the numbered markers, so printf's %s reaches the script as it is.
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '%1'\nexit %2\n")
                     .arg(LogOf(folder))
                     .arg(*exitStatus)
                     .toLocal8Bit());
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("PATH", folder.path().toLocal8Bit() + ':' + savedPath);
}

FakeDesktopOpener::~FakeDesktopOpener()
{
    qputenv("PATH", savedPath);
}

QStringList FakeDesktopOpener::Opened() const
{
    QFile log(LogOf(folder));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
}
