// SPDX-License-Identifier: MIT

#include "DownloadPanelTestDriver.h"

#include "JobDialogAnswers.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace Quintrel::VideoDownload::Testing {

namespace {

// Drives a download panel the way a user would: the first function enters the address, prepares
// the save dialog's answer and clicks, and the second watches the chosen file grow on disk.
constexpr int FirstBytesTimeoutMilliseconds = 30'000;

} // namespace

bool StartDownload(QWidget* panel, const char* buttonName, const QString& address, const QString& path)
{
    auto* box = FindControl<QLineEdit>(panel, "addressBox");
    auto* button = FindControl<QPushButton>(panel, buttonName);
    if (!box || !button)
        return false;
    box->setText(address);
    // Must exist before the click, because the save dialog comes up and is answered while the
    // click is still being handled.
    JobDialogAnswers answers;
    answers.SaveAs(path);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(answers.SaveDialogs().size(), 1u);
    for (const ShownMessage& message : answers.Messages())
        ADD_FAILURE() << "message instead of a download: " << message.text.toStdString();
    return box->text().isEmpty();
}

bool WaitForFirstBytes(const QString& path)
{
    // A file that does not exist yet has size 0, so it simply counts as still waiting.
    return QTest::qWaitFor([&path] { return QFileInfo(path).size() > 0; }, FirstBytesTimeoutMilliseconds);
}

} // namespace Quintrel::VideoDownload::Testing
