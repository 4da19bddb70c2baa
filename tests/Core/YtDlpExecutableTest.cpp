// SPDX-License-Identifier: MIT

#include "Core/Sources/YtDlp/YtDlpException.h"
#include "Core/Sources/YtDlp/YtDlpExecutable.h"

#include "tests/support/FakeYtDlp.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace Quintrel::VideoDownload::Core {
namespace {

// PATH holds the folder given, and the system's folders after it when the fake must run.
class PathOnly {
public:
    explicit PathOnly(const QString& folder, bool withSystem = false)
        : saved(qgetenv("PATH"))
    {
        qputenv("PATH", QFile::encodeName(folder) + (withSystem ? ":/usr/bin:/bin" : ""));
    }
    ~PathOnly() { qputenv("PATH", saved); }

private:
    QByteArray saved;
};

TEST(YtDlpExecutable, TheConfiguredPathElseYtDlpOnPath)
{
    FakeYtDlp fake(QStringLiteral("2024.08.06.232722"));
    QTemporaryDir bin;
    ASSERT_TRUE(QFile::link(FakeYtDlp::Program(), bin.filePath(QStringLiteral("yt-dlp"))));
    ASSERT_TRUE(QFile::link(FakeYtDlp::Program(), bin.filePath(QStringLiteral("yt-dlp-nightly"))));
    QFile plain(bin.filePath(QStringLiteral("not-executable")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const PathOnly path(bin.path(), true);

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
    const PathOnly path(empty.path());
    EXPECT_FALSE(YtDlpExecutable::Find(QString()).has_value());
}

TEST(YtDlpExecutable, AVersionThatNeverComesIsLeftEmptyAfterTheLimit)
{
    FakeYtDlp fake(QStringLiteral("hang"));
    const std::optional<YtDlpExecutable> found = YtDlpExecutable::Find(FakeYtDlp::Program());

    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->Version(), QString());
    EXPECT_FALSE(found->AgeInDays(QDate(2026, 1, 1)).has_value());
    EXPECT_TRUE(fake.NoneLiving());
}

TEST(YtDlpExecutable, AgeInDaysAndTheAdviceToUpdateAfterNinetyDays)
{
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
            EXPECT_TRUE(advice.contains(QStringLiteral("91 days old"))) << advice.toStdString();
            EXPECT_TRUE(advice.contains(QStringLiteral("pipx"))) << advice.toStdString();
        }
    }
}

TEST(YtDlpExecutable, NotFoundSaysHowToInstallAndWhereToSetThePath)
{
    const QString settings = QStringLiteral("/home/u/.config/Quintrel/VideoDownload.conf");
    QTemporaryDir empty;
    const PathOnly path(empty.path());
    for (const QString& configured : {QString(), QStringLiteral("/opt/yt-dlp/yt-dlp")}) {
        try {
            YtDlpExecutable::Require(configured, settings);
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
