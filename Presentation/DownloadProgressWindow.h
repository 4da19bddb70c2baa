#pragma once

#include "Host/Widgets/TaskProgressWindow.h"

#include <QPushButton>

namespace Quintrel::VideoDownload::Presentation {

class DownloadTask;

// The progress window of one download. Once the download is complete it offers to open the file
// and to show it in its folder.
class DownloadProgressWindow : public Windows::Forms::Widgets::TaskProgressWindow {
    Q_OBJECT
public:
    DownloadProgressWindow();

    // The window's task when it is a download task, otherwise null.
    DownloadTask* Task() const;
    void SetTask(const std::shared_ptr<DownloadTask>& task);

protected:
    void OnCompleted() override;

private:
    QPushButton* NewButton(const QString& name, const QString& text, int x);

    QPushButton* viewButton;
    QPushButton* folderButton;
};

} // namespace Quintrel::VideoDownload::Presentation
