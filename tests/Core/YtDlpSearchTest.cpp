// SPDX-License-Identifier: MIT

// Which yt-dlp and which Deno the program runs, and what each run of yt-dlp is told: the user's
// YtDlpPath, the program's own tools and what PATH holds, as small scripts that print a version.
#include "Core/Tools/DenoRuntime.h"
#include "Core/Tools/YtDlpSearch.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace Quintrel::VideoDownload::Core {
namespace {

// Lays out small programs in a temporary folder and checks which of them a search settles on. The
// fixture puts its own folder first on PATH and keeps a tools folder beside it; tests write
// scripts into either, call YtDlpSearch::Find and compare the path, version and options that come
// back. The later tests need no files: they build a YtDlpExecutable by hand or ask DenoRuntime
// about a version text.
void WriteProgram(const QString& path, const QByteArray& version, mode_t mode = 0700)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The script ignores its arguments and prints the same line for each call. The version stands
    // between single quotes, so it must hold none itself.
    file.write("#!/bin/sh\necho '" + version + "'\n");
    file.close();
    // QFile does not make a new file executable, and chmod is not cut by the umask, so the script
    // gets exactly the mode asked for.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

class YtDlpSearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(bin()));
        // The environment belongs to the whole process, so the old value is kept for TearDown to
        // put back.
        savedPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin()) + ":/usr/bin:/bin");
        tools.Prepare();
    }
    void TearDown() override { qputenv("PATH", savedPath); }

    QString bin() const { return home.filePath(QStringLiteral("bin")); }

    // Writes the script and the record saved for it. Deno's script prints "deno 2.9.10" where its
    // record holds the bare 2.9.10; for yt-dlp both are the same text.
    void Own(const QString& name, const QString& version, mode_t mode = 0700) const
    {
        WriteProgram(tools.Tool(name), (name == QLatin1String("deno") ? "deno " : "") + version.toUtf8(), mode);
        ToolRecord{version, QStringLiteral("https://github.com/"), QByteArray(64, 'a'), QDateTime::currentDateTimeUtc()}
            .Save(tools.RecordOf(name));
    }

    QTemporaryDir home;
    // Built from home, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    ToolsFolder tools{home.filePath(QStringLiteral("tools"))};
    QByteArray savedPath;
};

TEST_F(YtDlpSearchTest, TheUsersPathWinsThenTheOwnThenPath)
{
    WriteProgram(bin() + QStringLiteral("/yt-dlp"), "2023.03.04");
    const QString chosen = home.filePath(QStringLiteral("chosen-yt-dlp"));
    WriteProgram(chosen, "2026.02.01");

    std::optional<YtDlpExecutable> found = YtDlpSearch::Find(QString(), tools);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->Program(), bin() + QStringLiteral("/yt-dlp"));
    EXPECT_FALSE(found->Managed());

    Own(QStringLiteral("yt-dlp"), QStringLiteral("2026.08.19"));
    found = YtDlpSearch::Find(QString(), tools);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->Program(), tools.Tool(QStringLiteral("yt-dlp")));
    EXPECT_EQ(found->Version(), QStringLiteral("2026.08.19"));
    EXPECT_TRUE(found->Managed());

    // The chosen program is older than the own one, 2026.02.01 against 2026.08.19, and still wins:
    // the place decides, not the version.
    found = YtDlpSearch::Find(chosen, tools);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->Program(), chosen);
    EXPECT_FALSE(found->Managed());

    // An own yt-dlp that others may have changed is passed over.
    ASSERT_EQ(::chmod(QFile::encodeName(tools.Tool(QStringLiteral("yt-dlp"))).constData(), 0777), 0);
    // The script and its record are still there; only the mode has changed since the second
    // search, and the search goes on to PATH instead of ending with nothing.
    found = YtDlpSearch::Find(QString(), tools);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->Program(), bin() + QStringLiteral("/yt-dlp"));
}

TEST_F(YtDlpSearchTest, DenoIsGivenToAYtDlpThatTakesIt)
{
    struct Row {
        const char* name;
        const char* ytDlp;
        // The own Deno's version, the one on PATH: empty for none.
        const char* ownDeno;
        // The whole line the script prints, while ownDeno is a bare version because Own adds the
        // "deno " in front.
        const char* pathDeno;
        // The Deno known: "own", "path" or "" for none; and whether yt-dlp is given it.
        const char* expected;
        // Kept apart from expected because a Deno can be found and still not be passed on, as with
        // yt-dlp 2025.10.22.
        bool passed;
    };
    // An own Deno below 2.3 gives way to PATH: 2.2.9 is passed over for 2.3.0. yt-dlp 2025.11.12
    // is given the runtime, and so is a version with a fourth part, 2025.11.12.232821.
    const Row rows[] = {
        {"OwnDeno", "2026.08.19", "2.9.10", "", "own", true},
        {"OwnBeforePath", "2026.08.19", "2.9.10", "deno 2.5.0 (stable, release, x86_64-unknown-linux-gnu)", "own",
         true},
        {"PathDeno", "2026.08.19", "", "deno 2.5.0 (stable, release, x86_64-unknown-linux-gnu)", "path", true},
        {"OwnTooOldPathCurrent", "2025.11.12", "2.2.9", "deno 2.3.0 (stable)", "path", true},
        {"BothTooOld", "2026.08.19", "2.2.0", "deno 1.46.3 (stable)", "", false},
        {"NoDeno", "2026.08.19", "", "", "", false},
        {"YtDlpBeforeRuntimes", "2025.10.22", "2.9.10", "", "own", false},
        {"DebiansYtDlp", "2023.03.04", "2.9.10", "deno 2.5.0", "own", false},
        {"NightlyBuild", "2025.11.12.232821", "2.9.10", "", "own", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // All rows share one folder, so a Deno left by the row before would be found again. The
        // own yt-dlp needs no removal, as each row overwrites it.
        QFile::remove(tools.Tool(QStringLiteral("deno")));
        QFile::remove(bin() + QStringLiteral("/deno"));
        Own(QStringLiteral("yt-dlp"), QLatin1String(row.ytDlp));
        if (*row.ownDeno != '\0')
            Own(QStringLiteral("deno"), QLatin1String(row.ownDeno));
        if (*row.pathDeno != '\0')
            WriteProgram(bin() + QStringLiteral("/deno"), row.pathDeno);

        const std::optional<YtDlpExecutable> found = YtDlpSearch::Find(QString(), tools);
        ASSERT_TRUE(found.has_value());
        const QString expected = QLatin1String(row.expected) == QLatin1String("own")
                                     ? tools.Tool(QStringLiteral("deno"))
                                     : (*row.expected == '\0' ? QString() : bin() + QStringLiteral("/deno"));
        EXPECT_EQ(found->Deno().value_or(QString()), expected);
        const QStringList options = found->RunOptions();
        EXPECT_EQ(options.contains(QStringLiteral("--js-runtimes")), row.passed) << options.join(u' ').toStdString();
        if (row.passed) {
            EXPECT_EQ(options.mid(options.indexOf(QStringLiteral("--js-runtimes")), 2),
                      (QStringList{QStringLiteral("--js-runtimes"), QStringLiteral("deno:") + expected}));
        }
        EXPECT_TRUE(options.contains(QStringLiteral("--no-update")));
    }
}

TEST(YtDlpRunOptions, OnlyAManagedYtDlpIsToldNotToUpdateAndOnlyARecentOneGetsARuntime)
{
    struct Row {
        const char* version;
        bool managed;
        bool deno;
        QStringList expected;
    };
    const QString deno = QStringLiteral("/home/u/.local/share/VideoDownload/tools/deno");
    // The lists are compared whole, so the order of the options counts too. 2025.11.11 is one day
    // short of the first version given a runtime, and an empty version counts as too old.
    const Row rows[] = {
        {"2026.08.19",
         true,
         true,
         {QStringLiteral("--no-update"), QStringLiteral("--js-runtimes"), QStringLiteral("deno:") + deno}},
        {"2026.08.19", false, true, {QStringLiteral("--js-runtimes"), QStringLiteral("deno:") + deno}},
        {"2026.08.19", true, false, {QStringLiteral("--no-update")}},
        {"2025.11.11", false, true, {}},
        {"", false, true, {}},
        {"2023.03.04", false, false, {}},
    };
    for (const Row& row : rows) {
        YtDlpExecutable ytDlp(QStringLiteral("/usr/bin/yt-dlp"), QLatin1String(row.version));
        ytDlp.SetManaged(row.managed);
        if (row.deno)
            ytDlp.SetDeno(deno);
        EXPECT_EQ(ytDlp.RunOptions(), row.expected) << row.version;
    }
}

TEST(YtDlpRunOptions, TheOwnYtDlpIsUpdatedFromTheMenu)
{
    YtDlpExecutable own(QStringLiteral("/home/u/.local/share/VideoDownload/tools/yt-dlp"),
                        QStringLiteral("2026.08.19"));
    own.SetManaged(true);
    // The version is dated 136 days before the day passed in, which keeps the result independent
    // of the clock.
    const QString advice = own.StaleVersionAdvice(QDate(2027, 1, 2));
    EXPECT_TRUE(advice.contains(QLatin1String("\"Update now\" in the application menu"))) << advice.toStdString();
    EXPECT_FALSE(advice.contains(QLatin1String("pipx"))) << advice.toStdString();
}

TEST(DenoRuntime, TakesVersionsFromTwoPointThree)
{
    // The word "deno" and the third number are optional. Parts compare as numbers: 2.10 passes
    // because 10 is more than 3.
    for (const char* usable :
         {"deno 2.3.0 (stable, release, x86_64-unknown-linux-gnu)", "2.9.10", "deno 3.0.1", "2.10"})
        EXPECT_TRUE(DenoRuntime::IsUsableVersion(QLatin1String(usable))) << usable;
    // In 2.2.12 the minor 2 decides, whatever follows it. "v8 12.0" is refused although 12 is
    // above 2.
    for (const char* old : {"deno 2.2.12 (stable)", "1.46.3", "", "deno", "v8 12.0", "deno two"})
        EXPECT_FALSE(DenoRuntime::IsUsableVersion(QLatin1String(old))) << old;
}

} // namespace
} // namespace Quintrel::VideoDownload::Core
