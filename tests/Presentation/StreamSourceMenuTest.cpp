// SPDX-License-Identifier: MIT

// The application menu of the main window: the stream source, stored as the user picks it, and
// the yt-dlp that was found.
#include "Presentation/MainWindow.h"
#include "Presentation/Properties/Settings.h"

#include "Host/Ribbons/Ribbon.h"
#include "Host/Ribbons/RibbonApplicationButton.h"
#include "tests/support/FakeYtDlp.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/WindowLeakCheck.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <QComboBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Quintrel::VideoDownload::Core::FakeYtDlp;
using Quintrel::VideoDownload::Presentation::MainWindow;
using Quintrel::VideoDownload::Presentation::Properties::Settings;
using Quintrel::Windows::Forms::Ribbons::RibbonApplicationButton;

// Drives a real main window with mouse and key events and compares what its drop-down shows with
// the settings object and the settings file. OpenMenu makes the window on first use and keeps it
// for the rest of the test, so a second opening shows the same controls again and must refresh
// them. The settings outlive a test, so TearDown puts back the values that the next one starts
// from. The yt-dlp lookup ends some time after the menu opens, which is why its text is polled and
// not read at once.
constexpr int LookupTimeoutMilliseconds = 20'000;

// The value as the settings file holds it, read past the program's settings object.
QString StoredStreamSource()
{
    // An absent key gives an empty string, which equals none of the stored names the tests expect.
    return QSettings(Settings::Default().FileName(), QSettings::IniFormat)
        .value(QStringLiteral("StreamSource"))
        .toString();
}

class StreamSourceMenuTest : public WindowLeakCheck {
protected:
    void TearDown() override
    {
        // DropDown() goes through the window, which a test that failed early may not have made.
        if (window)
            DropDown()->close();
        // The window goes before the settings are put back, so no open menu reacts to that, and
        // before the base class's TearDown, which then finds no window of this fixture.
        window.reset();
        // PickingAChoiceStoresItAtOnce expects this choice to be checked before its first click.
        Settings::Default().SetStreamSource(QStringLiteral("classic"));
        Settings::Default().SetYtDlpPath(std::nullopt);
        WindowLeakCheck::TearDown();
    }

    // A failed ASSERT leaves only this method, not the test that called it.
    void OpenMenu()
    {
        if (!window) {
            window = std::make_unique<MainWindow>();
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        }
        auto* button = window->findChild<RibbonApplicationButton*>(QStringLiteral("applicationButton"));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        // The drop-down may appear after the click has returned, so events are run until it does.
        ASSERT_TRUE(QTest::qWaitFor([this] { return DropDown()->isVisible(); }));
    }

    // Needs the window, so OpenMenu has to come first. The button is looked up on each call, so no
    // pointer to it outlives the window.
    QWidget* DropDown() const
    {
        return window->findChild<RibbonApplicationButton*>(QStringLiteral("applicationButton"))->DropDownControl();
    }

    // A missing button is recorded as a failure under its name and comes back as null.
    QRadioButton* Choice(const char* name) const
    {
        auto* button = DropDown()->findChild<QRadioButton*>(QLatin1String(name));
        EXPECT_NE(button, nullptr) << name;
        return button;
    }

    // A missing label gives an empty text. That does not start with "Looking", so
    // FoundInstallationText stops waiting at once instead of running to its limit.
    QString InstallationText() const
    {
        auto* label = DropDown()->findChild<QLabel*>(QStringLiteral("ytDlpInstallationLabel"));
        EXPECT_NE(label, nullptr);
        return label ? label->text() : QString();
    }

    // Waits until the menu no longer says it is looking.
    QString FoundInstallationText() const
    {
        // qWaitFor runs the event loop while it polls, which lets the lookup's result reach the
        // label. On a timeout the text is still returned, so the caller's own checks print it.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !InstallationText().startsWith(QStringLiteral("Looking")); },
                                    LookupTimeoutMilliseconds));
        return InstallationText();
    }

    std::unique_ptr<MainWindow> window;
};

TEST_F(StreamSourceMenuTest, PickingAChoiceStoresItAtOnce)
{
    OpenMenu();
    const char* names[] = {"automaticSourceButton", "classicSourceButton", "ytDlpSourceButton"};
    for (const char* name : names) {
        ASSERT_NE(Choice(name), nullptr);
        EXPECT_FALSE(Choice(name)->accessibleName().isEmpty()) << name;
        EXPECT_TRUE(Choice(name)->isVisible()) << name;
    }
    EXPECT_TRUE(Choice("classicSourceButton")->isChecked()) << "the stored choice of the tests";

    // Classic is already checked and therefore comes last: each click then changes the choice, and
    // a menu that stored nothing would fail at the first row.
    const std::pair<const char*, const char*> picks[] = {{"ytDlpSourceButton", "yt-dlp"},
                                                         {"automaticSourceButton", "automatic"},
                                                         {"classicSourceButton", "classic"}};
    for (const auto& [name, stored] : picks) {
        // On its round mark: a radio button takes clicks on its mark and its text only.
        QTest::mouseClick(Choice(name), Qt::LeftButton, {}, QPoint(8, Choice(name)->height() / 2));
        EXPECT_TRUE(Choice(name)->isChecked()) << name;
        // Read straight after the click, with no wait and without closing the menu, which is what
        // "at once" means here.
        EXPECT_EQ(StoredStreamSource(), QLatin1String(stored)) << name;
    }
}

// The browser whose cookies yt-dlp takes is chosen in the menu, stored at once, and shown again.
TEST_F(StreamSourceMenuTest, TheBrowserForCookiesIsChosenAndKept)
{
    // TearDown does not reset this setting, so the test clears it here and again with the Home key
    // at its end.
    Settings::Default().SetCookiesFromBrowser(std::nullopt);
    OpenMenu();
    auto* box = DropDown()->findChild<QComboBox*>(QStringLiteral("cookiesFromBrowserBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->accessibleName().isEmpty());
    EXPECT_EQ(box->currentIndex(), 0) << "no browser unless chosen";

    box->setFocus();
    const int firefox = box->findData(QStringLiteral("firefox"));
    // findData gives -1 for an unknown value, and index 0 is the entry for no browser, so only a
    // real browser entry passes.
    ASSERT_GT(firefox, 0);
    // One key press moves the closed box by one entry, so an entry at index 2 takes two presses.
    // Keys count as the user's pick and emit activated, which setCurrentIndex does not.
    for (int step = 0; step < firefox; ++step)
        QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(QSettings(Settings::Default().FileName(), QSettings::IniFormat)
                  .value(QStringLiteral("CookiesFromBrowser"))
                  .toString(),
              QStringLiteral("firefox"));

    DropDown()->close();
    OpenMenu();
    // The box found before is still valid, because the reopened menu belongs to the same window.
    EXPECT_EQ(box->currentData().toString(), QStringLiteral("firefox"));
    QTest::keyClick(box, Qt::Key_Home);
    EXPECT_TRUE(Settings::Default().CookiesFromBrowser().isEmpty());
}

TEST_F(StreamSourceMenuTest, ShowsTheStoredChoiceEachTimeItOpens)
{
    OpenMenu();
    DropDown()->close();
    // Changed while the menu is closed and without its controls, so the check mark can be right
    // only if opening reads the setting again.
    Settings::Default().SetStreamSource(QStringLiteral("yt-dlp"));
    OpenMenu();
    EXPECT_TRUE(Choice("ytDlpSourceButton")->isChecked());
    EXPECT_FALSE(Choice("classicSourceButton")->isChecked());
    EXPECT_EQ(StoredStreamSource(), QStringLiteral("yt-dlp")) << "showing the menu stores nothing";
}

// The version comes from the yt-dlp of the path set when the menu opens.
TEST_F(StreamSourceMenuTest, ShowsTheYtDlpFoundOrThatNoneWas)
{
    // Today's date as the version keeps the fake zero days old whenever the test runs; a fixed
    // date would in time be reported as old.
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy.MM.dd"));
    FakeYtDlp fake(today);
    Settings::Default().SetYtDlpPath(FakeYtDlp::Program());
    OpenMenu();
    const QString found = FoundInstallationText();
    EXPECT_TRUE(found.contains(today)) << found.toStdString();
    EXPECT_TRUE(found.contains(QFileInfo(FakeYtDlp::Program()).fileName())) << found.toStdString();
    EXPECT_FALSE(found.contains(QStringLiteral("days old"))) << found.toStdString();
    DropDown()->close();

    // Another path to the fake, which is read again and now says it is old.
    const QTemporaryDir folder;
    const QString old = folder.filePath(QStringLiteral("yt-dlp"));
    ASSERT_TRUE(QFile::link(FakeYtDlp::Program(), old));
    // Set before the menu opens, because a program started by the lookup inherits the environment
    // as it is at that moment.
    qputenv("FAKE_YT_DLP_VERSION", "2023.03.04");
    Settings::Default().SetYtDlpPath(old);
    OpenMenu();
    const QString stale = FoundInstallationText();
    // Checks version and path in one piece, so the old version cannot be shown beside the path of
    // the first fake.
    EXPECT_TRUE(stale.contains(QStringLiteral("yt-dlp 2023.03.04: ") + old)) << stale.toStdString();
    EXPECT_TRUE(stale.contains(QStringLiteral("days old"))) << stale.toStdString();
    EXPECT_TRUE(stale.contains(QStringLiteral("pipx upgrade yt-dlp"))) << stale.toStdString();
    DropDown()->close();

    // With nothing at the path, the text has to help the user on: it names the key to set and the
    // settings file that holds it.
    Settings::Default().SetYtDlpPath(QStringLiteral("/nonexistent/yt-dlp"));
    OpenMenu();
    const QString missing = FoundInstallationText();
    EXPECT_TRUE(missing.contains(QStringLiteral("No yt-dlp was found"))) << missing.toStdString();
    EXPECT_TRUE(missing.contains(QStringLiteral("YtDlpPath"))) << missing.toStdString();
    EXPECT_TRUE(missing.contains(QDir::toNativeSeparators(Settings::Default().FileName()))) << missing.toStdString();
}

} // namespace
