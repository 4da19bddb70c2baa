// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

// A fixture for tests with real windows: at the end of each test, every window it opened must be
// gone once pending deletions ran.
class WindowLeakCheck : public ::testing::Test {
protected:
    void SetUp() override { before = QApplication::topLevelWidgets(); }

    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList leaked;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!before.contains(window))
                leaked << QString::fromUtf8(window->metaObject()->className()) + QLatin1Char(' ')
                              + window->objectName();
        }
        EXPECT_TRUE(leaked.isEmpty()) << "windows left open: " << leaked.join(QStringLiteral(", ")).toStdString();
    }

private:
    QWidgetList before;
};
