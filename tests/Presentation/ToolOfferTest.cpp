// SPDX-License-Identifier: MIT

// The offer to get the program's own tools: when it is made, what it says, and what each answer
// does, against a stand-in release site on 127.0.0.1.
#include "Presentation/Properties/Settings.h"
#include "Presentation/ToolOffer.h"
#include "Presentation/YtDlpInstallation.h"

#include "Core/Tools/LatestVersion.h"
#include "Core/Tools/ToolNeed.h"

#include "tests/support/ModalWidgetWatcher.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/ReleaseFiles.h"
#include "tests/support/ReleaseServer.h"
#include "tests/support/TestSigningKey.h"
#include "tests/support/WindowLeakCheck.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using Quintrel::VideoDownload::Core::LatestVersion;
using Quintrel::VideoDownload::Core::ToolNeed;
using Quintrel::VideoDownload::Core::ToolRecord;
using Quintrel::VideoDownload::Core::ToolRelease;
using Quintrel::VideoDownload::Core::ToolsFolder;
using Quintrel::VideoDownload::Core::YtDlpExecutable;
using Quintrel::VideoDownload::Presentation::ToolOffer;
using Quintrel::VideoDownload::Presentation::ToolSources;
using Quintrel::VideoDownload::Presentation::YtDlpInstallation;
using Quintrel::VideoDownload::Testing::TestSigningKey;
using Quintrel::VideoDownload::Presentation::Properties::Settings;
using Quintrel::VideoDownload::Testing::ReleaseFiles;
using Quintrel::VideoDownload::Testing::ReleaseServer;

// Tests the tool offer from its rules up to its message box. The plain tests call ToolNeed,
// LatestVersion and ToolOffer::Question directly, with made-up executables and, where age matters,
// this fixed date, so their results do not change with the calendar. The fixture's tests run
// ToolOffer::Consider as a whole against a local server. Consider returns only after its box is
// answered, so a callback that answers it is set up before the call. It also remembers within the
// process that it has asked, which is why the fixture calls AskAgain around each test.
const QDate Today(2027, 1, 2);

// The path is the same whether or not the yt-dlp is managed, so in these tests only the flag makes
// it the program's own. An empty version stands for one that could not be told.
YtDlpExecutable Found(const char* version, bool managed = false, bool deno = false)
{
    YtDlpExecutable found(QStringLiteral("/usr/bin/yt-dlp"), QLatin1String(version));
    found.SetManaged(managed);
    if (deno)
        found.SetDeno(QStringLiteral("/usr/bin/deno"));
    return found;
}

// A path set by the user settles the matter: nothing is offered, however old that yt-dlp is and
// even if a newer one is out. Otherwise a yt-dlp from elsewhere is judged by its age, while the
// program's own is offered again only when a newer release is named. Deno is judged separately, by
// whether the found yt-dlp has one.
TEST(ToolNeed, OffersWhatIsMissingAndNothingBesideTheUsersOwnChoice)
{
    QTemporaryDir home;
    const ToolsFolder tools(home.filePath(QStringLiteral("tools")));
    struct Row {
        const char* name;
        std::optional<YtDlpExecutable> found;
        const char* configured;
        QStringList expected;
        // The release page names a yt-dlp newer than the found one.
        bool newer = false;
    };
    const QStringList both{QStringLiteral("yt-dlp"), QStringLiteral("deno")};
    // Counted from the fixed date, 2026.09.30 is 94 days old and so past the limit of 90, while
    // 2026.12.20 is 13 days old and current. The program's own 2026.01.01 is far older and still
    // not offered until the last field says that a newer one is out.
    const Row rows[] = {
        {"None", std::nullopt, "", both},
        {"Debians", Found("2023.03.04"), "", both},
        {"DebiansWithADeno", Found("2023.03.04", false, true), "", {QStringLiteral("yt-dlp")}},
        {"OlderThan90Days", Found("2026.09.30"), "", both},
        {"CurrentWithDeno", Found("2026.12.20", false, true), "", {}},
        {"CurrentWithoutDeno", Found("2026.12.20"), "", {QStringLiteral("deno")}},
        {"OwnOfAnyAgeWithDeno", Found("2026.01.01", true, true), "", {}},
        {"OwnWithoutDeno", Found("2026.01.01", true), "", {QStringLiteral("deno")}},
        {"OwnWithANewerRelease", Found("2026.01.01", true, true), "", {QStringLiteral("yt-dlp")}, true},
        {"OwnWithANewerReleaseWithoutDeno", Found("2026.01.01", true), "", both, true},
        {"TheUsersOldOneWithANewerRelease", Found("2023.03.04"), "/usr/bin/yt-dlp", {}, true},
        {"UnknownVersion", Found(""), "", both},
        {"TheUsersOwnPath", std::nullopt, "/opt/yt-dlp", {}},
        {"TheUsersOldOne", Found("2023.03.04"), "/usr/bin/yt-dlp", {}},
    };
    for (const Row& row : rows) {
        QStringList names;
        for (const ToolRelease& release :
             ToolNeed::For(row.found, QLatin1String(row.configured), tools, Today, false, row.newer))
            names << release.Name;
        // The comparison includes the order, so yt-dlp has to come before deno.
        EXPECT_EQ(names, row.expected) << row.name;
    }
}

// Only the program's own yt-dlp, older than 90 days, sends the offer to the release page first, and
// only a later version there replaces it.
TEST(ToolNeed, TheReleasePageIsAskedOnlyForAnOldOwnYtDlp)
{
    struct Row {
        const char* name;
        std::optional<YtDlpExecutable> found;
        const char* configured;
        bool asks;
    };
    // The own yt-dlp of 94 days asks and the one of 13 days does not. An unknown version cannot be
    // shown to be recent, so it asks too. A configured path stops the question even for an old own
    // one.
    const Row rows[] = {
        {"OwnOld", Found("2026.09.30", true), "", true},
        {"OwnCurrent", Found("2026.12.20", true), "", false},
        {"OwnOfUnknownVersion", Found("", true), "", true},
        {"OldFromPath", Found("2026.09.30"), "", false},
        {"None", std::nullopt, "", false},
        {"OwnButTheUserSetAPath", Found("2026.09.30", true), "/opt/yt-dlp", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ToolNeed::AsksReleasePage(row.found, QLatin1String(row.configured), Today), row.asks) << row.name;
    struct Versions {
        const char* named;
        const char* installed;
        bool newer;
    };
    // A further part makes a version later: 2026.08.19.232643 comes after 2026.08.19, but not
    // after itself. An empty installed version is older than a named one, while an empty named
    // version is not newer, so a page that gave no version leads to no update.
    const Versions versions[] = {
        {"2026.10.02", "2026.08.19", true},
        {"2026.08.19", "2026.08.19", false},
        {"2026.08.19", "2026.10.02", false},
        {"2026.08.19.232643", "2026.08.19", true},
        {"2026.08.19.232643", "2026.08.19.232643", false},
        {"2026.10.02", "", true},
        {"", "2026.08.19", false},
    };
    for (const Versions& row : versions)
        EXPECT_EQ(LatestVersion::IsNewer(QLatin1String(row.named), QLatin1String(row.installed)), row.newer)
            << row.named << " after " << row.installed;
}

TEST(ToolOffer, TheQuestionSaysWhyAndHowMuch)
{
    const std::vector<ToolRelease> both{ToolRelease::YtDlp(false), ToolRelease::Deno()};
    // Sizes are in millions of bytes: 161'400'000 gives 161 MB, where units of 1024 * 1024 would
    // give 154.
    const QString question = ToolOffer::Question(std::nullopt, both, 161'400'000);
    EXPECT_TRUE(question.contains(QLatin1String("No yt-dlp was found"))) << question.toStdString();
    EXPECT_TRUE(question.contains(QLatin1String("Get yt-dlp and Deno from their official releases (161 MB)?")))
        << question.toStdString();
    // A size of -1 means that it is not known, and the brackets are then left out. The yt-dlp here
    // is current, so the reason given is the missing runtime and not its age.
    const QString deno = ToolOffer::Question(Found("2026.12.20"), {ToolRelease::Deno()}, -1);
    EXPECT_TRUE(deno.contains(QLatin1String("JavaScript runtime"))) << deno.toStdString();
    EXPECT_TRUE(deno.contains(QLatin1String("Get Deno from its official release?"))) << deno.toStdString();
    const QString old = ToolOffer::Question(Found("2023.03.04"), both, -1);
    EXPECT_TRUE(old.contains(QLatin1String("(2023.03.04) is too old"))) << old.toStdString();
    // With the version named by the release page, the question speaks of an update and gives both
    // versions, so the user sees what would replace what.
    const QString update = ToolOffer::Question(Found("2026.01.01", true, true), {ToolRelease::YtDlp(false)}, 3'200'000,
                                               QStringLiteral("2026.12.20"));
    EXPECT_TRUE(update.contains(QLatin1String("(2026.01.01) is more than 90 days old, and a newer one (2026.12.20)")))
        << update.toStdString();
    EXPECT_TRUE(update.contains(QLatin1String("Update yt-dlp from its official release (3 MB)?")))
        << update.toStdString();
}

// Deno's tags begin with a "v" and those of yt-dlp do not. SetUp uses this for both the latest
// version and the published files, so the two agree.
QString Tag(const ToolRelease& release)
{
    return release.Name == QLatin1String("deno") ? QStringLiteral("v2.9.10") : QStringLiteral("2026.08.19");
}

// Serves a release of each tool from a local server and keeps the tools' folder in a temporary
// directory. Two things outlive a test and are put back: the stored OfferTools setting, and the
// memory of having asked.
class ToolOfferTest : public WindowLeakCheck {
protected:
    void SetUp() override
    {
        WindowLeakCheck::SetUp();
        // Without this, a question asked earlier in the same process would keep Consider silent,
        // and a test that waits for the box would not get one.
        ToolOffer::AskAgain();
        for (const ToolRelease& release : {ToolRelease::YtDlp(false), ToolRelease::Deno()}) {
            site.SetLatest(release.Repository, Tag(release));
            // Two files of 1'500'000 bytes make the 3 MB that the question has to show. Their
            // content does not matter to a test that stops at the question.
            site.Publish(release.Repository, Tag(release), release.Asset, QByteArray(1'500'000, 'x'));
        }
    }

    void TearDown() override
    {
        // DontAskAgainIsStored leaves the setting off, and no later test would then be asked.
        Settings::Default().SetOfferTools(true);
        ToolOffer::AskAgain();
        WindowLeakCheck::TearDown();
    }

    ToolSources Sources() const
    {
        // The signing key is left empty, since the tests that use these sources end before a
        // download. YesGetsTheToolsAndTheDownloadUsesThem builds its own sources with a key.
        return {ToolsFolder(home.filePath(QStringLiteral("tools"))), site.Address(), {}, false};
    }

    // Answers the offer with the button of that text, once its sizes have come; gives its text.
    QString AnswerWith(const QString& button)
    {
        QString text;
        // Set up before Consider, which blocks while the box is open; the callback runs inside
        // that wait.
        ModalWidgetWatcher::WhenShown([&text, button](QWidget* shown) {
            auto* box = qobject_cast<QMessageBox*>(shown);
            ASSERT_NE(box, nullptr);
            // The box appears before the server has told the sizes. Reading the text at once could
            // miss them, so this runs events until the size is there.
            QTRY_VERIFY_WITH_TIMEOUT(box->text().contains(QLatin1String("MB)")), 10'000);
            text = box->text();
            for (QAbstractButton* candidate : box->buttons()) {
                // A button's text may hold an "&" that marks its shortcut key, as in "&No", so it
                // is taken out before comparing.
                if (candidate->text().remove(u'&') == button)
                    candidate->click();
            }
        });
        offered = ToolOffer::Consider(std::nullopt, nullptr, Sources());
        return text;
    }

    QTemporaryDir home;
    ReleaseServer site;
    // What Consider returned to AnswerWith, kept here because that method returns the question's
    // text.
    std::optional<YtDlpExecutable> offered;
};

TEST_F(ToolOfferTest, NoAsksOnceARun)
{
    const QString text = AnswerWith(QStringLiteral("No"));
    EXPECT_TRUE(text.contains(QLatin1String("(3 MB)?"))) << text.toStdString();
    EXPECT_FALSE(offered.has_value());
    // A plain No counts for this run only and must not turn the stored setting off.
    EXPECT_TRUE(Settings::Default().OfferTools());
    // Asked once: the next need finds no question.
    EXPECT_FALSE(ToolOffer::Consider(std::nullopt, nullptr, Sources()).has_value());
    // Checks the folder itself and not just the files in it: asking must not even create it.
    EXPECT_FALSE(QDir(home.filePath(QStringLiteral("tools"))).exists()) << "nothing was downloaded";
}

// Yes gets both tools through the download's window and gives the program's own yt-dlp, with
// the own Deno, to the download that asked.
TEST_F(ToolOfferTest, YesGetsTheToolsAndTheDownloadUsesThem)
{
    static const TestSigningKey key(QStringLiteral("Stand-in releases"));
    const QByteArray ytDlp = "#!/bin/sh\necho 2026.08.19\n";
    const ToolRelease ytDlpRelease = ToolRelease::YtDlp(false);
    // One line of hash, two spaces and file name, as sha256sum writes it. The signature covers
    // these exact bytes, so the same array is published and signed.
    const QByteArray sums = ReleaseFiles::Sha256(ytDlp) + "  " + ytDlpRelease.Asset.toUtf8() + "\n";
    // Takes the place of SetUp's filler with a script that can run and prints its version.
    site.Publish(ytDlpRelease.Repository, Tag(ytDlpRelease), ytDlpRelease.Asset, ytDlp);
    site.Publish(ytDlpRelease.Repository, Tag(ytDlpRelease), QStringLiteral("SHA2-256SUMS"), sums);
    site.Publish(ytDlpRelease.Repository, Tag(ytDlpRelease), QStringLiteral("SHA2-256SUMS.sig"), key.Sign(sums));
    // Deno comes packed, and its checksum is that of the zip, not of the program inside.
    const QByteArray zip = ReleaseFiles::ZipOf(QStringLiteral("deno"), "#!/bin/sh\necho deno 2.9.10\n");
    const ToolRelease denoRelease = ToolRelease::Deno();
    site.Publish(denoRelease.Repository, Tag(denoRelease), denoRelease.Asset, zip);
    site.Publish(denoRelease.Repository, Tag(denoRelease), denoRelease.Asset + QStringLiteral(".sha256sum"),
                 ReleaseFiles::Sha256(zip) + "  " + denoRelease.Asset.toUtf8() + "\n");
    // The user's own tools' folder (a private one in tests), where the search looks.
    const ToolSources sources{ToolsFolder(), site.Address(), key.PublicKey(), false};
    // Answers the question only. The download window that follows gets no click, so it has to
    // close by itself for Consider to return.
    ModalWidgetWatcher::WhenShown([](QWidget* shown) {
        auto* box = qobject_cast<QMessageBox*>(shown);
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::Yes)->click();
    });
    // Called with no yt-dlp found, so the one returned can only come from what was just
    // downloaded.
    const std::optional<YtDlpExecutable> found = ToolOffer::Consider(std::nullopt, nullptr, sources);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->Program(), sources.Folder.Tool(QStringLiteral("yt-dlp")));
    EXPECT_TRUE(found->Managed());
    EXPECT_EQ(found->Deno(), sources.Folder.Tool(QStringLiteral("deno")));
    // This folder is not under the fixture's temporary directory, so the test empties it itself.
    // Forget comes after the removal, so that a later search does not start from the tools that
    // are gone.
    QDir(sources.Folder.Path()).removeRecursively();
    YtDlpInstallation::Forget();
}

// The program's own yt-dlp, long past 90 days, is offered an update only when its release page names
// a newer one; a page that names the same, or cannot be reached, lets it go on without a question.
TEST_F(ToolOfferTest, AnOldOwnYtDlpIsOfferedAnUpdateOnlyWhenANewerOneIsOut)
{
    // Listening and closing again yields a port on which nothing answers, so a connection to it is
    // refused at once and does not have to time out.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString down = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
    closed.close();
    const ToolRelease ytDlp = ToolRelease::YtDlp(false);
    struct Row {
        const char* name;
        const char* latest;
        bool siteDown;
        bool offered;
    };
    // The installed version is 2026.08.19 in each row. The last row also publishes a newer one but
    // points the sources at the closed port, so only the failed connection can keep the offer
    // away.
    const Row rows[] = {
        {"NewerNamed", "2026.12.20", false, true},
        {"SameVersion", "2026.08.19", false, false},
        {"SiteDown", "2026.12.20", true, false},
    };
    for (const Row& row : rows) {
        // The No given in the first row would otherwise silence the later ones, and they would
        // pass for the wrong reason.
        ToolOffer::AskAgain();
        site.SetLatest(ytDlp.Repository, QLatin1String(row.latest));
        site.Publish(ytDlp.Repository, QLatin1String(row.latest), ytDlp.Asset, QByteArray(3'200'000, 'x'));
        ToolSources sources = Sources();
        if (row.siteDown)
            sources.Site = down;
        QString text;
        // Set up even for rows that expect no box: an empty text afterwards shows that none came,
        // and an unexpected one is answered instead of blocking the test.
        ModalWidgetWatcher::WhenShown([&text](QWidget* shown) {
            auto* box = qobject_cast<QMessageBox*>(shown);
            ASSERT_NE(box, nullptr);
            QTRY_VERIFY_WITH_TIMEOUT(box->text().contains(QLatin1String("MB)")), 10'000);
            text = box->text();
            box->button(QMessageBox::No)->click();
        });
        QElapsedTimer waited;
        waited.start();
        // The yt-dlp passed in is the program's own and has a Deno, so an update is the only thing
        // left to offer.
        const std::optional<YtDlpExecutable> found = ToolOffer::Consider(Found("2026.08.19", true, true), nullptr,
                                                                         sources);
        // The old yt-dlp comes back in each row, whether the update was declined or not offered,
        // so the download can go on with it.
        ASSERT_TRUE(found.has_value()) << row.name;
        EXPECT_TRUE(found->Managed()) << row.name;
        EXPECT_EQ(!text.isEmpty(), row.offered) << row.name << ": " << text.toStdString();
        if (row.offered) {
            EXPECT_TRUE(text.contains(QLatin1String("Update yt-dlp from its official release (3 MB)?")))
                << text.toStdString();
        }
        if (row.siteDown) {
            // Checked for this row only; the time of an offered update includes waiting for the
            // box and its sizes.
            EXPECT_LT(waited.elapsed(), 2'000) << "an unreachable site holds up nothing for long";
        }
        // Runs what this row left in the event queue while its text and sources still exist.
        QCoreApplication::processEvents();
    }
}

TEST_F(ToolOfferTest, DontAskAgainIsStored)
{
    AnswerWith(QStringLiteral("Don't ask again"));
    EXPECT_FALSE(Settings::Default().OfferTools());
    // Clears the memory of having asked, so only the stored setting can keep the next call from
    // asking.
    ToolOffer::AskAgain();
    EXPECT_FALSE(ToolOffer::Consider(std::nullopt, nullptr, Sources()).has_value());
}

} // namespace
