// SPDX-License-Identifier: MIT

#pragma once

#include "StreamSource.h"
#include "YtDlpInstallation.h"

#include <QFutureWatcher>
#include <QWidget>

#include <map>

class QComboBox;
class QLabel;
class QRadioButton;

namespace Quintrel::VideoDownload::Presentation {

// The application menu's entries: where downloads come from (the StreamSource setting, stored as
// soon as the user picks one), which yt-dlp was found, if any, and the browser whose cookies yt-dlp
// takes (CookiesFromBrowser).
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
    void AddCookiesChoice();

    std::map<StreamSource::Kind, QRadioButton*> choices;
    QLabel* installationLabel;
    QComboBox* cookiesBox = nullptr;
    QFutureWatcher<YtDlpInstallation::Result>* lookupWatcher;
};

} // namespace Quintrel::VideoDownload::Presentation
