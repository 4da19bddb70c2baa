// SPDX-License-Identifier: MIT

#include "Presentation/DownloadProgressWindow.h"
#include "Presentation/DownloadTask.h"

#include "Host/Widgets/TaskProgressWindow.h"
#include "Host/Widgets/TaskSession.h"
#include "tests/support/WindowLeakCheck.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Quintrel::VideoDownload::Presentation::DownloadProgressWindow;
using Quintrel::VideoDownload::Presentation::DownloadTask;
using Quintrel::Windows::Forms::Widgets::TaskProgressWindow;
using Quintrel::Windows::Forms::Widgets::TaskSession;

class DownloadTaskTypes : public WindowLeakCheck {};

// A download task in a plain task window, and a download window of a plain task: each typed view
// of the other side gives none rather than a wrong object.
TEST_F(DownloadTaskTypes, TheTypedViewsGiveNoneForAnotherType)
{
    auto task = std::make_shared<DownloadTask>();
    auto* plainWindow = new TaskProgressWindow;
    task->AttachWindow(plainWindow, nullptr);
    EXPECT_EQ(task->Window(), plainWindow);
    EXPECT_EQ(task->ProgressWindow(), nullptr);
    task->Dismiss();

    auto plainTask = std::make_shared<TaskSession>();
    auto* window = new DownloadProgressWindow;
    plainTask->AttachWindow(window, nullptr);
    EXPECT_EQ(window->Session(), plainTask);
    EXPECT_EQ(window->Task(), nullptr);
    plainTask->Dismiss();

    auto downloadTask = std::make_shared<DownloadTask>();
    auto* downloadWindow = new DownloadProgressWindow;
    downloadTask->AttachWindow(downloadWindow, nullptr);
    EXPECT_EQ(downloadTask->ProgressWindow(), downloadWindow);
    EXPECT_EQ(downloadWindow->Task(), downloadTask.get());
    downloadTask->Dismiss();
}

} // namespace
