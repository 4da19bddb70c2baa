// SPDX-License-Identifier: MIT

#include "Host/AppFramework/AppShellForm.h"
#include "Host/AppFramework/ApplicationSettingsBaseCommon.h"

#include "tests/support/ModalDialogDriver.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/WindowLeakCheck.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QTest>

#include <optional>

namespace {

using namespace Quintrel::AppFramework;

const int markerTimeoutMilliseconds = 10000;

class FolderSettings : public ApplicationSettingsBaseCommon {
public:
    FolderSettings() { DeclareSetting(QStringLiteral("OutputFolder"), QString()); }
    void SetOutputFolder(const QString& value) { SetValue(QStringLiteral("OutputFolder"), value); }
};

class SettingsStoreNotice : public WindowLeakCheck {
protected:
    void SetUp() override
    {
        WindowLeakCheck::SetUp();
        savedName = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(QStringLiteral("SettingsNoticeTest"));
        settings.emplace();
        fileName = settings->FileName();
        MakeUnwritable();
    }

    void TearDown() override
    {
        QDir().rmdir(fileName);
        QFile::remove(fileName);
        settings.reset();
        QCoreApplication::setApplicationName(savedName);
        WindowLeakCheck::TearDown();
    }

    // A folder where the file should be: the file cannot be written, even by root.
    void MakeUnwritable()
    {
        QFile::remove(fileName);
        ASSERT_TRUE(QDir().mkpath(fileName));
    }
    void MakeWritable() { ASSERT_TRUE(QDir().rmdir(fileName)); }

    // The texts of the error boxes that show, each answered with OK, until a marker posted now
    // has come: a notice reaches the main window through the event loop, so one that is due comes
    // before the marker, and its box is answered before the wait looks at the marker again.
    QStringList NoticesShown()
    {
        QStringList texts;
        const ModalDialogDriver answer(
            [&texts](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr);
                texts << box->text();
                QMetaObject::invokeMethod(box->button(QMessageBox::Ok), &QAbstractButton::click, Qt::QueuedConnection);
            },
            ModalDialogDriver::Dialogs::Each);
        bool markerCame = false;
        QObject marker;
        QMetaObject::invokeMethod(
            &marker, [&markerCame] { markerCame = true; }, Qt::QueuedConnection);
        EXPECT_TRUE(QTest::qWaitFor([&markerCame] { return markerCame; }, markerTimeoutMilliseconds));
        return texts;
    }

    QString savedName;
    // Made once the application has the test's name, so that the file is the test's own.
    std::optional<FolderSettings> settings;
    QString fileName;
};

TEST_F(SettingsStoreNotice, FailuresBeforeTheMainWindowIsShownAreReportedOnceItIs)
{
    settings->SetOutputFolder(QStringLiteral("/media/usb"));
    settings->SetOutputFolder(QStringLiteral("/media/usb2"));
    EXPECT_TRUE(NoticesShown().isEmpty()) << "no main window is on screen yet";

    AppShellForm shell(ViewModelAttribute::Of<FormViewModel>());
    shell.show();
    const QStringList shown = NoticesShown();

    ASSERT_EQ(shown.size(), 1) << "one message for a run of failures";
    EXPECT_TRUE(shown.front().contains(fileName)) << shown.front().toStdString();
    shell.close();
}

TEST_F(SettingsStoreNotice, AFailureAfterASuccessIsReportedAgain)
{
    AppShellForm shell(ViewModelAttribute::Of<FormViewModel>());
    shell.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shell));

    settings->SetOutputFolder(QStringLiteral("/media/usb"));
    EXPECT_EQ(NoticesShown().size(), 1);
    settings->SetOutputFolder(QStringLiteral("/media/usb2"));
    EXPECT_EQ(NoticesShown().size(), 0) << "still failing: nothing new to tell";

    MakeWritable();
    settings->SetOutputFolder(QStringLiteral("/media/usb3"));
    MakeUnwritable();
    settings->SetOutputFolder(QStringLiteral("/media/usb4"));
    EXPECT_EQ(NoticesShown().size(), 1);
    shell.close();
}

} // namespace
