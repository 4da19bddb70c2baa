// SPDX-License-Identifier: MIT

#include "ToolsMenu.h"

#include "Properties/Settings.h"
#include "ToolDownloadWindow.h"
#include "YtDlpInstallation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace Quintrel::VideoDownload::Presentation {

namespace {

// Builds the menu part that shows two tools and lets the user fetch them, pick a channel and
// switch automatic updates. The constructor makes the widgets, connects them and ends with
// Refresh, which fills in whatever depends on the tools folder and the settings. The user's
// changes go straight to the settings, while Refresh takes the state the other way with signals
// blocked. OnGet and showEvent call Refresh again, so the labels follow what is on disk.
QLabel* ToolLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1StringView(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

ToolsMenu::ToolsMenu(QWidget* parent, std::function<ToolSources()> toolSources)
    : QWidget(parent)
    , sources(std::move(toolSources))
    , ytDlpLabel(ToolLabel(this, "ownYtDlpLabel"))
    , denoLabel(ToolLabel(this, "ownDenoLabel"))
    , getButton(new QPushButton(this))
    , channelBox(new QComboBox(this))
    , keepCurrentBox(new QCheckBox(tr("Keep the tools &up to date"), this))
{
    setObjectName(QStringLiteral("toolsMenu"));
    setAccessibleName(tr("The program's own tools"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(tr("The program's own tools"), this);
    layout->addWidget(heading);
    layout->addWidget(ytDlpLabel);
    layout->addWidget(denoLabel);
    auto* row = new QHBoxLayout();
    getButton->setObjectName(QStringLiteral("getToolsButton"));
    row->addWidget(getButton);
    auto* channelLabel = new QLabel(tr("yt-dlp c&hannel:"), this);
    // The buddy gives the label's mnemonic to the box: Alt+H moves the focus there.
    channelLabel->setBuddy(channelBox);
    channelBox->setObjectName(QStringLiteral("toolChannelBox"));
    channelBox->setAccessibleName(tr("yt-dlp's release channel"));
    // The texts are translated, the item data is what gets stored. Refresh selects by position, so
    // stable must stay at index 0 and nightly at index 1.
    channelBox->addItem(tr("Stable"), QStringLiteral("stable"));
    channelBox->addItem(tr("Nightly"), QStringLiteral("nightly"));
    row->addWidget(channelLabel);
    row->addWidget(channelBox, 1);
    layout->addLayout(row);
    keepCurrentBox->setObjectName(QStringLiteral("keepToolsUpToDateBox"));
    keepCurrentBox->setAccessibleName(tr("Keep the tools up to date"));
    keepCurrentBox->setToolTip(tr("Once a day, after the start, the program asks the tools' release pages for newer "
                                  "versions and replaces a tool when no download runs through it."));
    layout->addWidget(keepCurrentBox);
    connect(getButton, &QPushButton::clicked, this, &ToolsMenu::OnGet);
    // activated comes only from a choice by the user, not from setCurrentIndex.
    connect(channelBox, &QComboBox::activated, this, [this](int index) {
        Properties::Settings::Default().SetToolChannel(channelBox->itemData(index).toString());
    });
    // toggled also fires when code changes the box, which is why Refresh blocks its signals.
    connect(keepCurrentBox, &QCheckBox::toggled, this,
            [](bool checked) { Properties::Settings::Default().SetKeepToolsUpToDate(checked); });
    Refresh();
}

void ToolsMenu::Refresh()
{
    // One snapshot serves the whole method, so that labels, button and channel describe the same
    // moment.
    const ToolSources now = sources();
    const std::vector<Core::ToolRelease> releases = now.Releases();
    // Goes by position: the first release belongs to the yt-dlp label, the second to Deno's, so
    // Releases must give at least these two in this order.
    ytDlpLabel->setText(Describe(releases[0], now.Folder));
    denoLabel->setText(Describe(releases[1], now.Folder));
    ytDlpLabel->setAccessibleName(ytDlpLabel->text());
    denoLabel->setAccessibleName(denoLabel->text());
    const bool haveAll = now.Folder.Runnable(releases[0].Name) && now.Folder.Runnable(releases[1].Name);
    getButton->setText(haveAll ? tr("Update &now") : tr("&Get yt-dlp and Deno"));
    // Drops the mnemonic's mark for screen readers: "Update &now" is read as "Update now".
    getButton->setAccessibleName(QString(getButton->text()).remove(u'&'));
    const Properties::Settings& settings = Properties::Settings::Default();
    {
        const QSignalBlocker quiet(channelBox);
        channelBox->setCurrentIndex(now.Nightly ? 1 : 0);
    }
    // Holds to the end of the method; without it, showing the setting would write it back through
    // toggled.
    const QSignalBlocker quiet(keepCurrentBox);
    keepCurrentBox->setChecked(settings.KeepToolsUpToDate());
}

QString ToolsMenu::Describe(const Core::ToolRelease& release, const Core::ToolsFolder& folder) const
{
    const std::optional<Core::ToolRecord> record = folder.Record(release.Name);
    // Both are needed: a record whose tool does not run, or a runnable tool without a record,
    // counts as not got.
    if (!record || !folder.Runnable(release.Name))
        return tr("%1: not got yet").arg(release.Name);
    const QString checked = QLocale().toString(record->Checked.toLocalTime(), QLocale::ShortFormat);
    return tr("%1 %2 from %3, last checked %4").arg(release.Name, record->Version, record->Origin, checked);
}

void ToolsMenu::OnGet()
{
    const ToolSources now = sources();
    ToolDownloadWindow::Run(now, now.Releases(), window());
    // The cached lookup may describe the state before the download; the next one searches again.
    YtDlpInstallation::Forget();
    Refresh();
}

void ToolsMenu::showEvent(QShowEvent* event)
{
    Refresh();
    QWidget::showEvent(event);
}

} // namespace Quintrel::VideoDownload::Presentation
