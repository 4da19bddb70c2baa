// SPDX-License-Identifier: MIT

#include "Core/Sources/YtDlp/YtDlpException.h"
#include "Core/Sources/YtDlp/YtDlpExecutable.h"

#include "tests/support/FakeYtDlp.h"

#include "tests/support/QStringPrinter.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace Quintrel::VideoDownload::Core {
namespace {

// PATH holds the folder given, and the system's folders after it when the fake must run.
class PathOnly {
public:
    // The old PATH is read in the initializer list, before the body overwrites it. The given
    // folder stands first, so a yt-dlp in it wins over one installed in the system's folders.
    explicit PathOnly(const QString& folder, bool withSystem = false)
        : saved(qgetenv("PATH"))
    {
        qputenv("PATH", QFile::encodeName(folder) + (withSystem ? ":/usr/bin:/bin" : ""));
    }
    // Runs also when an ASSERT leaves the test early, so a changed PATH does not reach the next
    // test.
    ~PathOnly() { qputenv("PATH", saved); }

private:
    QByteArray saved;
};

TEST(YtDlpExecutable, TheConfiguredPathElseYtDlpOnPath)
{
    // The version given to the fake is the one that each program found below must report.
    FakeYtDlp fake(QStringLiteral("2024.08.06.232722"));
    QTemporaryDir bin;
    // Both names are links to the same fake. The rows expect the link's own path in the temporary
    // folder, so the search must not resolve a link to its target.
    ASSERT_TRUE(QFile::link(FakeYtDlp::Program(), bin.filePath(QStringLiteral("yt-dlp"))));
    ASSERT_TRUE(QFile::link(FakeYtDlp::Program(), bin.filePath(QStringLiteral("yt-dlp-nightly"))));
    // A file that exists but has no execute permission, to show that being there is not enough.
    QFile plain(bin.filePath(QStringLiteral("not-executable")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const PathOnly path(bin.path(), true);

    // An empty or blank setting means the yt-dlp on PATH, a bare name is searched for on PATH, and
    // a path is taken as it is. The last three rows are a missing file, a file that cannot be
    // executed and a folder; none of them falls back to the yt-dlp that PATH does hold here.
    const struct {
        QString configured;
        std::optional<QString> program;
    } rows[] = {
        {QString(), bin.filePath(QStringLiteral("yt-dlp"))},
        {QStringLiteral("  "), bin.filePath(QStringLiteral("yt-dlp"))},
        {FakeYtDlp::Program(), QFileInfo(FakeYtDlp::Program()).absoluteFilePath()},
        {QStringLiteral("yt-dlp-nightly"), bin.filePath(QStringLiteral("yt-dlp-nightly"))},
        // A configured path that is wrong is not made good by another yt-dlp.
        {bin.filePath(QStringLiteral("missing")), std::nullopt},
        {bin.filePath(QStringLiteral("not-executable")), std::nullopt},
        {bin.path(), std::nullopt},
    };
    for (const auto& row : rows) {
        const std::optional<YtDlpExecutable> found = YtDlpExecutable::Find(row.configured);
        // Once both sides agree on whether there is a program, the check of found alone makes it
        // right to dereference the two optionals below.
        ASSERT_EQ(found.has_value(), row.program.has_value()) << row.configured.toStdString();
        if (!found)
            continue;
        EXPECT_EQ(found->Program(), *row.program);
        EXPECT_EQ(found->Version(), QStringLiteral("2024.08.06.232722"));
    }
}

TEST(YtDlpExecutable, NoneOnPathIsNotFound)
{
    QTemporaryDir empty;
    // Without the system's folders, a yt-dlp installed on this machine cannot be found by
    // accident.
    const PathOnly path(empty.path());
    EXPECT_FALSE(YtDlpExecutable::Find(QString()).has_value());
}

TEST(YtDlpExecutable, AVersionThatNeverComesIsLeftEmptyAfterTheLimit)
{
    FakeYtDlp fake(QStringLiteral("hang"));
    const std::optional<YtDlpExecutable> found = YtDlpExecutable::Find(FakeYtDlp::Program());

    // The program counts as found although it never tells its version; only what depends on the
    // version is missing.
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->Version(), QString());
    EXPECT_FALSE(found->AgeInDays(QDate(2026, 1, 1)).has_value());
    // The process that was asked for its version must have been ended when the limit passed, not
    // left running.
    EXPECT_TRUE(fake.NoneLiving());
}

TEST(YtDlpExecutable, AgeInDaysAndTheAdviceToUpdateAfterNinetyDays)
{
    // From 4 March to 2 June 2023 it is 27 + 30 + 31 + 2 = 90 days, which gives no advice yet; 3
    // March makes 91 and does. A fourth part such as ".120000" does not change the age, a version
    // later than today has a negative one, and a text that is no date, like month 13, has none.
    const QDate today(2023, 6, 2);
    const struct {
        const char* version;
        std::optional<qint64> age;
        bool advice;
    } rows[] = {
        {"2023.03.04", 90, false},        {"2023.03.03", 91, true},
        {"2023.03.03.120000", 91, true},  {"2023.06.02", 0, false},
        {"2024.01.01", -213, false},      {"", std::nullopt, false},
        {"nightly", std::nullopt, false}, {"2023.13.01", std::nullopt, false},
    };
    for (const auto& row : rows) {
        const YtDlpExecutable executable(QStringLiteral("/usr/bin/yt-dlp"), QLatin1String(row.version));
        EXPECT_EQ(executable.AgeInDays(today), row.age) << row.version;
        const QString advice = executable.StaleVersionAdvice(today);
        EXPECT_EQ(!advice.isEmpty(), row.advice) << row.version;
        if (row.advice) {
            EXPECT_TRUE(advice.contains(QLatin1String(row.version))) << advice.toStdString();
            // The number can be fixed in the text because both rows that expect advice are 91 days
            // old.
            EXPECT_TRUE(advice.contains(QStringLiteral("91 days old"))) << advice.toStdString();
            EXPECT_TRUE(advice.contains(QStringLiteral("pipx"))) << advice.toStdString();
        }
    }
}

// The advice to update names how the yt-dlp found is updated, told by where it lies and what it is.
TEST(YtDlpExecutable, TheAdviceToUpdateFollowsHowItWasInstalled)
{
    using Installation = YtDlpExecutable::Installation;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Creates the folders on the way, writes the file and makes it executable. It returns the
    // path, so that the rows of the table can create their files in place.
    const auto write = [&folder](const QString& name, const QByteArray& content) {
        const QString path = folder.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Closing writes out what is still buffered, so the whole content is on disk before it is
        // examined.
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return path;
    };
    const QString pipx = write(QStringLiteral("pipx/venvs/yt-dlp/bin/yt-dlp"),
                               "#!/home/u/.local/pipx/venvs/yt-dlp/bin/python\nfrom yt_dlp import main\n");
    // Neither the link's name nor its folder mentions pipx, so the installation can only be told
    // by following the link to the script.
    const QString link = folder.filePath(QStringLiteral("bin-yt-dlp"));
    ASSERT_TRUE(QFile::link(pipx, link));
    // The kinds differ in content: a Python script that imports yt_dlp, a Python first line with a
    // zip archive behind it, an ELF binary, and a shell script that tells nothing. The binary
    // files give their length, as their bytes are not plain text. The ELF literal is split after
    // \x7f because the E would otherwise be read as one more hexadecimal digit.
    const struct {
        QString program;
        Installation installation;
        const char* advice;
    } rows[] = {
        {link, Installation::Pipx, "pipx upgrade yt-dlp"},
        {write(QStringLiteral("pip/yt-dlp"), "#!/usr/bin/python3\nimport re\nimport sys\nfrom yt_dlp import main\n"),
         Installation::Pip, "pip install --upgrade yt-dlp"},
        {write(QStringLiteral("release/yt-dlp"), QByteArray("#!/usr/bin/env python3\nPK\x03\x04", 28)),
         Installation::ReleaseFile, " -U"},
        {write(QStringLiteral("release/yt-dlp_linux"), QByteArray("\x7f"
                                                                  "ELF\x02\x01\x01",
                                                                  7)),
         Installation::ReleaseFile, "yt-dlp_linux -U"},
        {write(QStringLiteral("other/yt-dlp"), "#!/bin/sh\nexec something\n"), Installation::Unknown,
         "pipx install yt-dlp"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.program.toStdString());
        EXPECT_EQ(YtDlpExecutable::InstallationOf(row.program), row.installation);
        // 3 March is 91 days before 2 June 2023, just past the limit; a younger version would give
        // an empty advice and nothing to compare.
        const QString advice =
            YtDlpExecutable(row.program, QStringLiteral("2023.03.03")).StaleVersionAdvice(QDate(2023, 6, 2));
        EXPECT_TRUE(advice.contains(QLatin1String(row.advice))) << advice.toStdString();
    }
    // Debian's own, where its package is installed, as ./test installs it.
    if (QFile::exists(QStringLiteral("/var/lib/dpkg/info/yt-dlp.list"))
        && QFile::exists(QStringLiteral("/usr/bin/yt-dlp"))) {
        EXPECT_EQ(YtDlpExecutable::InstallationOf(QStringLiteral("/usr/bin/yt-dlp")), Installation::Debian);
    }
}

TEST(YtDlpExecutable, NotFoundSaysHowToInstallAndWhereToSetThePath)
{
    // The path is only expected to appear in the message; no such file is created here.
    const QString settings = QStringLiteral("/home/u/.config/Quintrel/VideoDownload.conf");
    QTemporaryDir empty;
    const PathOnly path(empty.path());
    // Covers both ways of finding nothing: no setting with an empty PATH, and a setting that
    // points to no program.
    for (const QString& configured : {QString(), QStringLiteral("/opt/yt-dlp/yt-dlp")}) {
        try {
            YtDlpExecutable::Require(configured, settings);
            // FAIL returns from the test and throws nothing, so it does not end up in the handler
            // below.
            FAIL() << "found";
        } catch (const YtDlpException& error) {
            const QString message = QString::fromUtf8(error.what());
            EXPECT_TRUE(message.contains(QStringLiteral("pipx install yt-dlp"))) << error.what();
            EXPECT_TRUE(message.contains(QStringLiteral("YtDlpPath"))) << error.what();
            EXPECT_TRUE(message.contains(settings)) << error.what();
            EXPECT_TRUE(configured.isEmpty() || message.contains(configured)) << error.what();
        }
    }
}

} // namespace
} // namespace Quintrel::VideoDownload::Core
