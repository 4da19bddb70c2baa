// SPDX-License-Identifier: MIT

// The offer to get the program's own tools: when it is made, what it says, and what each answer
// does, against a stand-in release site on 127.0.0.1.
#include "Presentation/Properties/Settings.h"
#include "Presentation/ToolOffer.h"
#include "Presentation/YtDlpInstallation.h"

#include "Core/Tools/ToolNeed.h"

#include "tests/support/ModalWidgetWatcher.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/ReleaseServer.h"
#include "tests/support/TestSigningKey.h"
#include "tests/support/WindowLeakCheck.h"

#include <QAbstractButton>
#include <QCryptographicHash>
#include <QProcess>
#include <QPushButton>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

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
using Quintrel::VideoDownload::Testing::ReleaseServer;

const QDate Today(2027, 1, 2);

QByteArray Sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray ZipOf(const QString& member, const QByteArray& bytes)
{
    QTemporaryDir work;
    QFile file(work.filePath(member));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    QProcess python;
    python.setWorkingDirectory(work.path());
    python.start(QStringLiteral("python3"), {QStringLiteral("-m"), QStringLiteral("zipfile"), QStringLiteral("-c"),
                                             QStringLiteral("release.zip"), member});
    EXPECT_TRUE(python.waitForFinished() && python.exitCode() == 0);
    QFile zip(work.filePath(QStringLiteral("release.zip")));
    EXPECT_TRUE(zip.open(QIODevice::ReadOnly));
    return zip.readAll();
}

YtDlpExecutable Found(const char* version, bool managed = false, bool deno = false)
{
    YtDlpExecutable found(QStringLiteral("/usr/bin/yt-dlp"), QLatin1String(version));
    found.SetManaged(managed);
    if (deno)
        found.SetDeno(QStringLiteral("/usr/bin/deno"));
    return found;
}

TEST(ToolNeed, OffersWhatIsMissingAndNothingBesideTheUsersOwnChoice)
{
    QTemporaryDir home;
    const ToolsFolder tools(home.filePath(QStringLiteral("tools")));
    struct Row {
        const char* name;
        std::optional<YtDlpExecutable> found;
        const char* configured;
        QStringList expected;
    };
    const QStringList both{QStringLiteral("yt-dlp"), QStringLiteral("deno")};
    const Row rows[] = {
        {"None", std::nullopt, "", both},
        {"Debians", Found("2023.03.04"), "", both},
        {"DebiansWithADeno", Found("2023.03.04", false, true), "", {QStringLiteral("yt-dlp")}},
        {"OlderThan90Days", Found("2026.09.30"), "", both},
        {"CurrentWithDeno", Found("2026.12.20", false, true), "", {}},
        {"CurrentWithoutDeno", Found("2026.12.20"), "", {QStringLiteral("deno")}},
        {"OwnOfAnyAgeWithDeno", Found("2026.01.01", true, true), "", {}},
        {"OwnWithoutDeno", Found("2026.01.01", true), "", {QStringLiteral("deno")}},
        {"UnknownVersion", Found(""), "", both},
        {"TheUsersOwnPath", std::nullopt, "/opt/yt-dlp", {}},
        {"TheUsersOldOne", Found("2023.03.04"), "/usr/bin/yt-dlp", {}},
    };
    for (const Row& row : rows) {
        QStringList names;
        for (const ToolRelease& release : ToolNeed::For(row.found, QLatin1String(row.configured), tools, Today, false))
            names << release.Name;
        EXPECT_EQ(names, row.expected) << row.name;
    }
}

TEST(ToolOffer, TheQuestionSaysWhyAndHowMuch)
{
    const std::vector<ToolRelease> both{ToolRelease::YtDlp(false), ToolRelease::Deno()};
    const QString question = ToolOffer::Question(std::nullopt, both, 161'400'000);
    EXPECT_TRUE(question.contains(QLatin1String("No yt-dlp was found"))) << question.toStdString();
    EXPECT_TRUE(question.contains(QLatin1String("Get yt-dlp and Deno from their official releases (161 MB)?")))
        << question.toStdString();
    const QString deno = ToolOffer::Question(Found("2026.12.20"), {ToolRelease::Deno()}, -1);
    EXPECT_TRUE(deno.contains(QLatin1String("JavaScript runtime"))) << deno.toStdString();
    EXPECT_TRUE(deno.contains(QLatin1String("Get Deno from its official release?"))) << deno.toStdString();
    const QString old = ToolOffer::Question(Found("2023.03.04"), both, -1);
    EXPECT_TRUE(old.contains(QLatin1String("(2023.03.04) is too old"))) << old.toStdString();
}

QString Tag(const ToolRelease& release)
{
    return release.Name == QLatin1String("deno") ? QStringLiteral("v2.9.10") : QStringLiteral("2026.08.19");
}

class ToolOfferTest : public WindowLeakCheck {
protected:
    void SetUp() override
    {
        WindowLeakCheck::SetUp();
        ToolOffer::AskAgain();
        for (const ToolRelease& release : {ToolRelease::YtDlp(false), ToolRelease::Deno()}) {
            site.SetLatest(release.Repository, Tag(release));
            site.Publish(release.Repository, Tag(release), release.Asset, QByteArray(1'500'000, 'x'));
        }
    }

    void TearDown() override
    {
        Settings::Default().SetOfferTools(true);
        ToolOffer::AskAgain();
        WindowLeakCheck::TearDown();
    }

    ToolSources Sources() const
    {
        return {ToolsFolder(home.filePath(QStringLiteral("tools"))), site.Address(), {}, false};
    }

    // Answers the offer with the button of that text, once its sizes have come; gives its text.
    QString AnswerWith(const QString& button)
    {
        QString text;
        ModalWidgetWatcher::WhenShown([&text, button](QWidget* shown) {
            auto* box = qobject_cast<QMessageBox*>(shown);
            ASSERT_NE(box, nullptr);
            QTRY_VERIFY_WITH_TIMEOUT(box->text().contains(QLatin1String("MB)")), 10'000);
            text = box->text();
            for (QAbstractButton* candidate : box->buttons()) {
                if (candidate->text().remove(u'&') == button)
                    candidate->click();
            }
        });
        offered = ToolOffer::Consider(std::nullopt, nullptr, Sources());
        return text;
    }

    QTemporaryDir home;
    ReleaseServer site;
    std::optional<YtDlpExecutable> offered;
};

TEST_F(ToolOfferTest, NoAsksOnceARun)
{
    const QString text = AnswerWith(QStringLiteral("No"));
    EXPECT_TRUE(text.contains(QLatin1String("(3 MB)?"))) << text.toStdString();
    EXPECT_FALSE(offered.has_value());
    EXPECT_TRUE(Settings::Default().OfferTools());
    // Asked once: the next need finds no question.
    EXPECT_FALSE(ToolOffer::Consider(std::nullopt, nullptr, Sources()).has_value());
    EXPECT_FALSE(QDir(home.filePath(QStringLiteral("tools"))).exists()) << "nothing was downloaded";
}

// Yes gets both tools through the download's window and gives the program's own yt-dlp, with
// the own Deno, to the download that asked.
TEST_F(ToolOfferTest, YesGetsTheToolsAndTheDownloadUsesThem)
{
    static const TestSigningKey key(QStringLiteral("Stand-in releases"));
    const QByteArray ytDlp = "#!/bin/sh\necho 2026.08.19\n";
    const ToolRelease ytDlpRelease = ToolRelease::YtDlp(false);
    const QByteArray sums = Sha256(ytDlp) + "  " + ytDlpRelease.Asset.toUtf8() + "\n";
    site.Publish(ytDlpRelease.Repository, Tag(ytDlpRelease), ytDlpRelease.Asset, ytDlp);
    site.Publish(ytDlpRelease.Repository, Tag(ytDlpRelease), QStringLiteral("SHA2-256SUMS"), sums);
    site.Publish(ytDlpRelease.Repository, Tag(ytDlpRelease), QStringLiteral("SHA2-256SUMS.sig"), key.Sign(sums));
    const QByteArray zip = ZipOf(QStringLiteral("deno"), "#!/bin/sh\necho deno 2.9.10\n");
    const ToolRelease denoRelease = ToolRelease::Deno();
    site.Publish(denoRelease.Repository, Tag(denoRelease), denoRelease.Asset, zip);
    site.Publish(denoRelease.Repository, Tag(denoRelease), denoRelease.Asset + QStringLiteral(".sha256sum"),
                 Sha256(zip) + "  " + denoRelease.Asset.toUtf8() + "\n");
    // The user's own tools' folder (a private one in tests), where the search looks.
    const ToolSources sources{ToolsFolder(), site.Address(), key.PublicKey(), false};
    ModalWidgetWatcher::WhenShown([](QWidget* shown) {
        auto* box = qobject_cast<QMessageBox*>(shown);
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::Yes)->click();
    });
    const std::optional<YtDlpExecutable> found = ToolOffer::Consider(std::nullopt, nullptr, sources);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->Program(), sources.Folder.Tool(QStringLiteral("yt-dlp")));
    EXPECT_TRUE(found->Managed());
    EXPECT_EQ(found->Deno(), sources.Folder.Tool(QStringLiteral("deno")));
    QDir(sources.Folder.Path()).removeRecursively();
    YtDlpInstallation::Forget();
}

TEST_F(ToolOfferTest, DontAskAgainIsStored)
{
    AnswerWith(QStringLiteral("Don't ask again"));
    EXPECT_FALSE(Settings::Default().OfferTools());
    ToolOffer::AskAgain();
    EXPECT_FALSE(ToolOffer::Consider(std::nullopt, nullptr, Sources()).has_value());
}

} // namespace
