// SPDX-License-Identifier: MIT

#include "StreamSourceMenu.h"

#include "Properties/Settings.h"

#include "Core/Sources/YtDlp/YtDlpLookup.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Quintrel::VideoDownload::Presentation {

// Builds a column of radio buttons, a label on the yt-dlp in use and a box of browsers, and keeps
// them in step with the settings. What the user picks goes straight to the settings, through
// OnToggled and the box's handler; Refresh carries the settings back to the widgets, at
// construction and at each show. The look-up of yt-dlp runs as a future, so its result reaches
// ShowInstallation either at once from Refresh or later through the watcher.
StreamSourceMenu::StreamSourceMenu(QWidget* parent)
    : QWidget(parent)
    , installationLabel(new QLabel(this))
    , lookupWatcher(new QFutureWatcher<YtDlpInstallation::Result>(this))
{
    connect(lookupWatcher, &QFutureWatcherBase::finished, this, [this] { ShowInstallation(lookupWatcher->result()); });
    setObjectName(QStringLiteral("streamSourceMenu"));
    setAccessibleName(tr("Stream source"));
    // The layout has to exist before the first AddChoice, which adds its button through layout().
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(tr("Download videos through"), this);
    heading->setObjectName(QStringLiteral("streamSourceHeading"));
    layout->addWidget(heading);
    auto* group = new QButtonGroup(this);
    group->addButton(AddChoice(StreamSource::Kind::Automatic,
                               tr("&Automatic: yt-dlp when it is found, else the classic interface"),
                               "automaticSourceButton"));
    group->addButton(
        AddChoice(StreamSource::Kind::Classic, tr("The video service's &classic interface"), "classicSourceButton"));
    group->addButton(AddChoice(StreamSource::Kind::YtDlp, tr("&yt-dlp"), "ytDlpSourceButton"));
    installationLabel->setObjectName(QStringLiteral("ytDlpInstallationLabel"));
    installationLabel->setWordWrap(true);
    installationLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(installationLabel);
    // Comes before Refresh, which uses cookiesBox; the pointer is null until this call.
    AddCookiesChoice();
    Refresh();
}

// For what the video service shows only to a visitor it knows: a bot check, an age check.
void StreamSourceMenu::AddCookiesChoice()
{
    auto* row = new QHBoxLayout();
    auto* label = new QLabel(tr("Coo&kies from:"), this);
    cookiesBox = new QComboBox(this);
    cookiesBox->setObjectName(QStringLiteral("cookiesFromBrowserBox"));
    cookiesBox->setAccessibleName(tr("Cookies from a browser, for yt-dlp"));
    cookiesBox->setToolTip(tr("yt-dlp takes the video service's cookies from this browser, for videos it shows "
                              "only to a visitor it knows. They go nowhere else."));
    label->setBuddy(cookiesBox);
    cookiesBox->addItem(tr("no browser"), QString());
    for (const QString& browser : Core::YtDlpLookup::Browsers()) {
        QString name = browser;
        // Only the shown name is capitalised; the item's data keeps the spelling that the settings
        // store and findData looks for. An entry "firefox" would show as "Firefox". The name must
        // not be empty, as its first character is accessed.
        name[0] = name[0].toUpper();
        cookiesBox->addItem(name, browser);
    }
    row->addWidget(label);
    row->addWidget(cookiesBox, 1);
    qobject_cast<QVBoxLayout*>(layout())->addLayout(row);
    // The activated signal comes only from the user's own pick, so the setCurrentIndex in Refresh
    // never writes the setting. The "no browser" item is stored as no value at all.
    connect(cookiesBox, &QComboBox::activated, this, [this](int index) {
        const QString browser = cookiesBox->itemData(index).toString();
        Properties::Settings::Default().SetCookiesFromBrowser(browser.isEmpty() ? std::nullopt
                                                                                : std::optional<QString>(browser));
    });
}

void StreamSourceMenu::Refresh()
{
    const StreamSource::Kind chosen = StreamSource::Chosen();
    for (const auto& [kind, button] : choices) {
        // setChecked would emit toggled, and OnToggled would then write the setting that was just
        // read: a stored value the program does not know would be overwritten with Automatic
        // merely by showing the menu.
        const QSignalBlocker quiet(button);
        button->setChecked(kind == chosen);
    }
    // findData gives -1 for a browser that is not in the box; max lifts that to 0, the "no
    // browser" item. The setting itself stays as it is.
    cookiesBox->setCurrentIndex(
        std::max(0, cookiesBox->findData(Properties::Settings::Default().CookiesFromBrowser())));
    // The watcher follows only the look-up of the path now set, and goes with this menu.
    const QFuture<YtDlpInstallation::Result> lookup = YtDlpInstallation::Lookup();
    lookupWatcher->setFuture(lookup);
    // A result that is already there is shown at once, without the "Looking for" text in between.
    // The watcher reports the same result again later, which only sets the same text.
    if (lookup.isResultReadyAt(0)) {
        ShowInstallation(lookup.result());
        return;
    }
    installationLabel->setText(tr("Looking for yt-dlp..."));
    installationLabel->setAccessibleName(installationLabel->text());
}

// The settings or the installed yt-dlp may have changed while the menu was hidden, so each show
// reads them again.
void StreamSourceMenu::showEvent(QShowEvent* event)
{
    Refresh();
    QWidget::showEvent(event);
}

QRadioButton* StreamSourceMenu::AddChoice(StreamSource::Kind kind, const QString& text, const char* name)
{
    auto* button = new QRadioButton(text, this);
    button->setObjectName(QLatin1StringView(name));
    // The ampersand only marks the shortcut key, so it is taken out of the spoken name: "&yt-dlp"
    // becomes "yt-dlp".
    button->setAccessibleName(QString(text).remove(u'&'));
    layout()->addWidget(button);
    choices[kind] = button;
    connect(button, &QRadioButton::toggled, this, [this, kind](bool checked) { OnToggled(kind, checked); });
    return button;
}

void StreamSourceMenu::ShowInstallation(const YtDlpInstallation::Result& found)
{
    const QString settingsFile = QDir::toNativeSeparators(Properties::Settings::Default().FileName());
    if (!found) {
        installationLabel->setText(
            tr("No yt-dlp was found. Get the program's own below, install one (\"pipx install yt-dlp\"), or set its "
               "path as YtDlpPath in %1.")
                .arg(settingsFile));
    } else if (found->Version().isEmpty()) {
        installationLabel->setText(tr("yt-dlp of unknown version: %1").arg(QDir::toNativeSeparators(found->Program())));
    } else {
        QString text = tr("yt-dlp %1: %2").arg(found->Version(), QDir::toNativeSeparators(found->Program()));
        // The advice depends on today's date, so it is asked for at each display; when there is
        // some, it goes on a second line.
        const QString advice = found->StaleVersionAdvice(QDate::currentDate());
        if (!advice.isEmpty())
            text += u'\n' + advice;
        installationLabel->setText(text);
    }
    installationLabel->setAccessibleName(installationLabel->text());
}

void StreamSourceMenu::OnToggled(StreamSource::Kind kind, bool checked)
{
    // A change of choice toggles two buttons, the old one off and the new one on; only the second
    // may be stored.
    if (checked)
        StreamSource::Choose(kind);
}

} // namespace Quintrel::VideoDownload::Presentation
