// SPDX-License-Identifier: MIT

#pragma once

#include "Host/Widgets/TaskProgressWindow.h"

#include <QPushButton>

class QShortcut;

namespace Quintrel::VideoDownload::Presentation {

class DownloadTask;

// The progress window of one download. Once the download is complete it offers to open the file
// and to show it in its folder; Open has the focus and Escape closes the window.
class DownloadProgressWindow : public Windows::Forms::Widgets::TaskProgressWindow {
    Q_OBJECT
public:
    DownloadProgressWindow();

    // The window's task when it is a download task, otherwise null.
    DownloadTask* Task() const;
    void SetTask(const std::shared_ptr<DownloadTask>& task);

protected:
    void OnCompleted() override;
    void changeEvent(QEvent* event) override;

private:
    QPushButton* NewButton(const QString& name, const QString& text, int x);
    void NameProgressAfterDownload();

    QPushButton* viewButton;
    QPushButton* folderButton;
    QShortcut* closeOnEscape;
};

} // namespace Quintrel::VideoDownload::Presentation
