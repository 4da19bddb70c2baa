// SPDX-License-Identifier: MIT

#include "Presentation/Translations.h"

#include "tests/support/QStringPrinter.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

using Quintrel::VideoDownload::Presentation::Translations;

// Checks which catalogue Translations::CatalogueLanguage picks for a list of preferred languages.
// Each row of the table becomes a test of its own, with the row's name, its list in order of
// preference and the expected catalogue. No value in the last field means that no catalogue is
// used and the texts stay English.
struct LanguageCase {
    const char* name;
    QStringList preferred;
    std::optional<QString> expected;
};

// gtest finds this by the argument's type, so it must stay in the namespace of LanguageCase.
// Without it, a failure would print the bytes of the struct.
void PrintTo(const LanguageCase& given, std::ostream* out)
{
    *out << given.name;
}

class CatalogueLanguageTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(CatalogueLanguageTest, IsTheFirstPreferredLanguageWithACatalogueUnlessEnglishComesFirst)
{
    EXPECT_EQ(Translations::CatalogueLanguage(GetParam().preferred), GetParam().expected);
}

const QString German = QStringLiteral("de");

// For fr-FR, fr, de-DE the answer is de: French is passed over and the region is dropped from
// de-DE. For en-US, de-DE it is none, because English comes first. Row names become test names, so
// they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Preferences, CatalogueLanguageTest,
    ::testing::Values(
        LanguageCase{"German_of_Germany", {QStringLiteral("de-DE"), QStringLiteral("de")}, German},
        LanguageCase{"German_of_Austria_without_a_catalogue_of_its_own", {QStringLiteral("de-AT")}, German},
        LanguageCase{"German_of_Switzerland", {QStringLiteral("de-CH"), QStringLiteral("de")}, German},
        LanguageCase{"German_alone", {QStringLiteral("de")}, German},
        LanguageCase{"French_then_German",
                     {QStringLiteral("fr-FR"), QStringLiteral("fr"), QStringLiteral("de-DE")},
                     German},
        LanguageCase{"English_then_German_stays_English",
                     {QStringLiteral("en-US"), QStringLiteral("de-DE")},
                     std::nullopt},
        LanguageCase{"British_English", {QStringLiteral("en-GB"), QStringLiteral("en")}, std::nullopt},
        LanguageCase{"French_alone_falls_back_to_English",
                     {QStringLiteral("fr-FR"), QStringLiteral("fr")},
                     std::nullopt},
        LanguageCase{"no_preference", {}, std::nullopt},
        LanguageCase{"the_C_locale", {QStringLiteral("C")}, std::nullopt}),
    [](const ::testing::TestParamInfo<LanguageCase>& paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
