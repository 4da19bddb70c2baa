// SPDX-License-Identifier: MIT

#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWidgetList>

#include <gtest/gtest.h>

// Fails a test that leaves the application other than it found it, so that each test of a program
// passes whether it runs alone or after the others: no window or dialog left on screen, event
// loops that still run, the same application name and working folder. What it finds it mends, so
// that the tests after the culprit do not fail for it too. The settings files are put back after
// every test.
class ApplicationStateCheck : public ::testing::EmptyTestEventListener {
public:
    // Runs the check around every test of this program.
    static void Install();

    void OnTestStart(const ::testing::TestInfo& test) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;

private:
    void CheckWindows();
    static void CheckEventLoops();
    void CheckApplicationName();
    void CheckWorkingFolder();
    void CheckSettings();

    struct SettingsFile {
        QByteArray bytes;
        QVariantMap values;
    };
    // The files of the configuration folder by path, and its folders.
    struct SettingsSnapshot {
        QMap<QString, SettingsFile> files;
        QStringList folders;
    };
    static SettingsSnapshot TakeSettings();
    static void Restore(const QString& path, const QByteArray& bytes);

    QWidgetList windowsBefore;
    QString applicationNameBefore;
    QString organizationNameBefore;
    QString workingFolderBefore;
    SettingsSnapshot settingsBefore;
};
