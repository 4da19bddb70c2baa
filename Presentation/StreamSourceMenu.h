// SPDX-License-Identifier: MIT

#pragma once

#include "StreamSource.h"
#include "YtDlpInstallation.h"

#include <QFutureWatcher>
#include <QWidget>

#include <map>

class QLabel;
class QRadioButton;

namespace Quintrel::VideoDownload::Presentation {

// The application menu's entries: where downloads come from (the StreamSource setting, stored as
// soon as the user picks one) and which yt-dlp was found, if any.
class StreamSourceMenu : public QWidget {
    Q_OBJECT
public:
    explicit StreamSourceMenu(QWidget* parent = nullptr);

    // Shows the stored choice and the yt-dlp of the path now set.
    void Refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QRadioButton* AddChoice(StreamSource::Kind kind, const QString& text, const char* name);
    void ShowInstallation(const YtDlpInstallation::Result& found);
    void OnToggled(StreamSource::Kind kind, bool checked);

    std::map<StreamSource::Kind, QRadioButton*> choices;
    QLabel* installationLabel;
    QFutureWatcher<YtDlpInstallation::Result>* lookupWatcher;
};

} // namespace Quintrel::VideoDownload::Presentation
