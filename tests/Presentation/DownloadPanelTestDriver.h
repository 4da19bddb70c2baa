// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>

#include <gtest/gtest.h>

class QWidget;

namespace Quintrel::VideoDownload::Testing {

// The child of that object name and type, with a test failure when there is none.
template <typename Control = QWidget>
Control* FindControl(const QObject* parent, const char* name)
{
    auto* control = parent->findChild<Control*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << "no control " << name;
    return control;
}

// Puts the address into the panel's address box, presses the button of that object name and saves
// the stream the dialog preselects as path; true when the request started a download, which the
// panel shows by clearing its box.
bool StartDownload(QWidget* panel, const char* buttonName, const QString& address, const QString& path);

// Lets the event loop run until the file has received its first bytes (false after a generous wait).
bool WaitForFirstBytes(const QString& path);

} // namespace Quintrel::VideoDownload::Testing
