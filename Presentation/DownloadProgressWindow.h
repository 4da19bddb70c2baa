// SPDX-License-Identifier: MIT

#pragma once

#include "Host/Widgets/TaskProgressWindow.h"

#include <QPushButton>

class QLabel;

namespace Quintrel::VideoDownload::Presentation {

class DownloadTask;

// The progress window of one download. Once the download is complete it names the file written,
// its folder and its size, and offers to open the file and to show it in its folder; Open has the
// focus and Escape closes the window. While the download runs, Escape and closing ask first.
class DownloadProgressWindow : public Windows::Forms::Widgets::TaskProgressWindow {
    Q_OBJECT
public:
    DownloadProgressWindow();

    // The window's task when it is a download task, otherwise null.
    DownloadTask* Task() const;
    void SetTask(const std::shared_ptr<DownloadTask>& task);

protected:
    void OnCompleted() override;
    QString CancelQuestion() const override;
    void changeEvent(QEvent* event) override;

private:
    QPushButton* NewButton(const QString& name, const QString& text, int x);
    void NameProgressAfterDownload();
    void NameSavedFile();

    QPushButton* viewButton;
    QPushButton* folderButton;
    QLabel* savedFile;
};

} // namespace Quintrel::VideoDownload::Presentation
