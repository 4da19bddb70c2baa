// SPDX-License-Identifier: MIT

#include "Core/Sources/Classic/ClassicSource.h"
#include "Core/Sources/SourceRegistry.h"
#include "Core/Sources/YtDlp/YtDlpException.h"
#include "Core/Sources/YtDlp/YtDlpSource.h"

#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace Quintrel::VideoDownload::Core {
namespace {

using Kind = SourceRegistry::Kind;

enum class Expected { Classic, YtDlp, Missing };

struct RegistryRow {
    const char* name;
    Kind kind;
    bool ytDlpFound;
    Expected source;
};

class SourceRegistryChoice : public ::testing::TestWithParam<RegistryRow> {};

// Only the sources that run yt-dlp ask for it: the classic interface never waits for the search.
TEST_P(SourceRegistryChoice, GivesTheSourceOfTheKind)
{
    const RegistryRow& row = GetParam();
    int searches = 0;
    const SourceTools tools{[&]() -> std::optional<YtDlpExecutable> {
                                ++searches;
                                if (!row.ytDlpFound)
                                    return std::nullopt;
                                return YtDlpExecutable(QStringLiteral("/usr/bin/yt-dlp"), QStringLiteral("2026.08.19"));
                            },
                            [] { return QStringLiteral("install yt-dlp"); }, 1'000, QString()};

    if (row.source == Expected::Missing) {
        EXPECT_THROW(
            {
                try {
                    SourceRegistry::For(row.kind, tools);
                } catch (const YtDlpException& error) {
                    EXPECT_STREQ(error.what(), "install yt-dlp");
                    throw;
                }
            },
            YtDlpException);
        return;
    }
    const std::shared_ptr<const IStreamSource> source = SourceRegistry::For(row.kind, tools);
    EXPECT_EQ(dynamic_cast<const ClassicSource*>(source.get()) != nullptr, row.source == Expected::Classic);
    EXPECT_EQ(dynamic_cast<const YtDlpSource*>(source.get()) != nullptr, row.source == Expected::YtDlp);
    EXPECT_EQ(searches, row.kind == Kind::Classic ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SourceRegistryChoice,
    ::testing::Values(RegistryRow{"ClassicEvenWithYtDlp", Kind::Classic, true, Expected::Classic},
                      RegistryRow{"AutomaticWithYtDlp", Kind::Automatic, true, Expected::YtDlp},
                      RegistryRow{"AutomaticWithoutYtDlp", Kind::Automatic, false, Expected::Classic},
                      RegistryRow{"YtDlpFound", Kind::YtDlp, true, Expected::YtDlp},
                      RegistryRow{"YtDlpMissing", Kind::YtDlp, false, Expected::Missing}),
    [](const ::testing::TestParamInfo<RegistryRow>& paramInfo) { return std::string(paramInfo.param.name); });

TEST(SourceRegistryNames, AreTheSettingsValuesAndUnknownOnesMeanAutomatic)
{
    for (const Kind kind : {Kind::Automatic, Kind::Classic, Kind::YtDlp})
        EXPECT_EQ(SourceRegistry::FromName(SourceRegistry::Name(kind)), kind);
    EXPECT_EQ(SourceRegistry::Name(Kind::YtDlp), QStringLiteral("yt-dlp"));
    EXPECT_EQ(SourceRegistry::FromName(QStringLiteral(" Classic ")), Kind::Classic);
    EXPECT_EQ(SourceRegistry::FromName(QStringLiteral("youtube-dl")), Kind::Automatic);
}

} // namespace
} // namespace Quintrel::VideoDownload::Core
