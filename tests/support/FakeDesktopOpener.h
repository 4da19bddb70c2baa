// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

// While it lives, takes the place of the desktop's opener (xdg-open) on PATH: a script that keeps
// what it was asked to open and exits with the status given, as the real one does when no
// application takes the type. Without a status, there is no opener at all on PATH.
class FakeDesktopOpener {
public:
    explicit FakeDesktopOpener(std::optional<int> exitStatus = 0);
    ~FakeDesktopOpener();
    FakeDesktopOpener(const FakeDesktopOpener&) = delete;
    FakeDesktopOpener& operator=(const FakeDesktopOpener&) = delete;

    // The paths it was asked to open, in order.
    QStringList Opened() const;

private:
    QTemporaryDir folder;
    QByteArray savedPath;
};
