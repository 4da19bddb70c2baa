// SPDX-License-Identifier: MIT

#include "Host/Framework/HttpUtility.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <stdexcept>

namespace {

using Quintrel::Web::HttpUtility;

// Pins down how HttpUtility decodes form-url-encoded text and splits a query into pairs. Two
// tables drive most of it: DecodeCase rows go through UrlDecode, LookupCase rows through
// ParseQuery and then Get, and the case name labels each test. The single tests cover what a
// lookup by name cannot show, such as the order of pairs, repeated and empty names, the index
// bound and a value encoded several times over.
struct DecodeCase {
    const char* name;
    QString encoded;
    QString expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DecodeCase; without it a failure would print the parameter as raw bytes.
void PrintTo(const DecodeCase& given, std::ostream* out)
{
    *out << given.name;
}

class UrlDecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(UrlDecodeTest, DecodesFormUrlEncodedText)
{
    EXPECT_EQ(HttpUtility::UrlDecode(GetParam().encoded), GetParam().expected);
}

// Expected wherever escaped bytes do not form valid UTF-8.
const QString replacement(QChar::ReplacementCharacter);

// Decoding passes over the text once: "%2541" gives "%41" and not "A". In "%%41" the first percent
// sign starts no valid escape and is kept, while "%41" after it becomes "A". Neighbouring escapes
// are read together as UTF-8, so "%C3%A9" is one character, but "%C3" alone becomes a replacement
// character. A malformed escape stays in the text as it was written.
INSTANTIATE_TEST_SUITE_P(
    Cases, UrlDecodeTest,
    ::testing::Values(
        DecodeCase{"PlusIsBlank", QStringLiteral("a+b++c"), QStringLiteral("a b  c")},
        DecodeCase{"EscapedPlusStaysPlus", QStringLiteral("1%2B1"), QStringLiteral("1+1")},
        DecodeCase{"EscapesOfBothCases", QStringLiteral("%2f%2F%3a"), QStringLiteral("//:")},
        DecodeCase{"Utf8TwoBytes", QStringLiteral("Caf%C3%A9"), QStringLiteral("Caf\u00e9")},
        DecodeCase{"Utf8FourBytes", QStringLiteral("%F0%9F%8E%B5"), QString::fromUtf8("\xF0\x9F\x8E\xB5")},
        DecodeCase{"RawNonAsciiKept", QStringLiteral("\u00e9t\u00e9+%C3%A9"), QStringLiteral("\u00e9t\u00e9 \u00e9")},
        DecodeCase{"LonePercentKept", QStringLiteral("100%"), QStringLiteral("100%")},
        DecodeCase{"ShortEscapeKept", QStringLiteral("%4"), QStringLiteral("%4")},
        DecodeCase{"NonHexEscapeKept", QStringLiteral("%zz%4g"), QStringLiteral("%zz%4g")},
        DecodeCase{"PercentBeforeValidEscape", QStringLiteral("%%41"), QStringLiteral("%A")},
        DecodeCase{"InvalidUtf8Replaced", QStringLiteral("a%FFb"),
                   QStringLiteral("a") + replacement + QStringLiteral("b")},
        DecodeCase{"TruncatedUtf8Replaced", QStringLiteral("%C3"), replacement},
        DecodeCase{"DecodedOnceOnly", QStringLiteral("%2541"), QStringLiteral("%41")},
        DecodeCase{"Empty", QString(), QString()}),
    [](const ::testing::TestParamInfo<DecodeCase>& paramInfo) { return std::string(paramInfo.param.name); });

struct LookupCase {
    const char* name;
    QString query;
    QString key;
    // No value means the name does not occur; an empty string means it occurs with nothing after
    // it. Null and empty QStrings compare equal, so QString() stands for either.
    std::optional<QString> expected;
};

void PrintTo(const LookupCase& given, std::ostream* out)
{
    *out << given.name;
}

class ParseQueryLookupTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(ParseQueryLookupTest, FindsTheDecodedValue)
{
    EXPECT_EQ(HttpUtility::ParseQuery(GetParam().query).Get(GetParam().key), GetParam().expected);
}

// Pairs are split before they are decoded: in "u=a%26b%3Dc&n=2" the escaped ampersand and equals
// sign separate nothing, and u yields "a&b=c". Only the first equals sign splits a pair, so
// "sig=a=b==c" yields "a=b==c". One leading question mark is dropped; a second one becomes part of
// the name.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseQueryLookupTest,
    ::testing::Values(
        LookupCase{"Plain", QStringLiteral("v=abc&t=1"), QStringLiteral("v"), QStringLiteral("abc")},
        LookupCase{"LeadingQuestionMarkSkipped", QStringLiteral("?v=abc"), QStringLiteral("v"), QStringLiteral("abc")},
        LookupCase{"OnlyOneQuestionMarkSkipped", QStringLiteral("??v=abc"), QStringLiteral("?v"),
                   QStringLiteral("abc")},
        LookupCase{"SplitAtFirstEquals", QStringLiteral("sig=a=b==c"), QStringLiteral("sig"), QStringLiteral("a=b==c")},
        LookupCase{"EscapedAmpersandStaysInValue", QStringLiteral("u=a%26b%3Dc&n=2"), QStringLiteral("u"),
                   QStringLiteral("a&b=c")},
        LookupCase{"ValueDecoded", QStringLiteral("title=Caf%C3%A9+tour"), QStringLiteral("title"),
                   QStringLiteral("Caf\u00e9 tour")},
        LookupCase{"NameDecoded", QStringLiteral("video+id=1&%C3%A9=2"), QStringLiteral("\u00e9"), QStringLiteral("2")},
        LookupCase{"RepeatedNameYieldsFirst", QStringLiteral("v=first&v=second"), QStringLiteral("v"),
                   QStringLiteral("first")},
        LookupCase{"AbsentNameIsNone", QStringLiteral("v=abc"), QStringLiteral("t"), std::nullopt},
        LookupCase{"NamesAreCaseSensitive", QStringLiteral("V=upper"), QStringLiteral("v"), std::nullopt},
        LookupCase{"PairWithoutEqualsHasEmptyValue", QStringLiteral("a=1&flag&b=2"), QStringLiteral("flag"), QString()},
        LookupCase{"EmptyValueIsNotNone", QStringLiteral("eurl=&gl=US"), QStringLiteral("eurl"), QString()},
        LookupCase{"EmptyPairsSkipped", QStringLiteral("&&a=1&&&b=2&"), QStringLiteral("b"), QStringLiteral("2")},
        LookupCase{"MalformedEscapeInValueKept", QStringLiteral("p=50%&q=%zz"), QStringLiteral("p"),
                   QStringLiteral("50%")}),
    [](const ::testing::TestParamInfo<LookupCase>& paramInfo) { return std::string(paramInfo.param.name); });

TEST(ParseQuery, KeepsPairsInOrderAndSkipsEmptyOnes)
{
    // After the question mark is dropped, the empty pieces before b and between the doubled
    // ampersands are skipped. Five pairs remain: b=2, a=1, flag with an empty value, a=3 and an
    // empty name with x.
    const auto fields = HttpUtility::ParseQuery(QStringLiteral("?&b=2&&a=1&flag&a=3&=x"));

    // This must be fatal, because the loop below uses the same index for the expected array, which
    // has five entries.
    ASSERT_EQ(fields.Count(), 5);
    const std::pair<QString, QString> expected[] = {
        {QStringLiteral("b"), QStringLiteral("2")}, {QStringLiteral("a"), QStringLiteral("1")},
        {QStringLiteral("flag"), QString()},        {QStringLiteral("a"), QStringLiteral("3")},
        {QString(), QStringLiteral("x")},
    };
    int index = 0;
    for (const auto& pair : fields) {
        EXPECT_EQ(pair, expected[index]) << "pair " << index;
        EXPECT_EQ(fields.at(index), expected[index]);
        ++index;
    }
    // The last valid index is 4, so 5 is the first that must throw.
    EXPECT_THROW(fields.at(5), std::out_of_range);
}

TEST(ParseQuery, EmptyQueriesGiveNoPairs)
{
    for (const QString& query : {QString(), QStringLiteral("?"), QStringLiteral("&&&")})
        EXPECT_EQ(HttpUtility::ParseQuery(query).Count(), 0) << query.toStdString();
}

// An answer of the video-info service: the stream map is a query value whose stream addresses are
// encoded twice more, so each entry needs two further decodings after the answer is parsed.
TEST(ParseQuery, StreamMapEntryDecodesTwiceToTheStreamAddress)
{
    // A colon of the first address is written "%25253A" here. Parsing the answer turns it into
    // "%253A", the first UrlDecode into "%3A" and the second into ":". The separators of the map
    // itself are encoded once, so parsing alone already yields its ampersands, equals signs and
    // commas.
    const QString answer = QStringLiteral(
        "status=ok&title=Caf%C3%A9+tour&url_encoded_fmt_stream_map="
        "url%3Dhttp%25253A%25252F%25252Fv1.cache.example.com%25252Fvideoplayback%25253Fid%25253D7a"
        "%252526itag%25253D34%252526sparams%25253Did%25252Citag%26quality%3Dmedium%26itag%3D34"
        "%2Curl%3Dhttp%25253A%25252F%25252Fv2.cache.example.com%25252Fvideoplayback%25253Fid%25253D7a"
        "%252526itag%25253D5%26quality%3Dsmall%26itag%3D5");

    const auto fields = HttpUtility::ParseQuery(answer);
    EXPECT_EQ(fields.Get(QStringLiteral("title")), QStringLiteral("Caf\u00e9 tour"));
    const auto map = fields.Get(QStringLiteral("url_encoded_fmt_stream_map"));
    ASSERT_TRUE(map.has_value());

    // The 4 skips "url=" itself. The address ends at the first "&quality", and the search cannot
    // stop inside it, because its own ampersands are still encoded at this stage.
    const qsizetype start = map->indexOf(QStringLiteral("url=")) + 4;
    const QString entry = map->mid(start, map->indexOf(QStringLiteral("&quality")) - start);
    EXPECT_EQ(entry, QStringLiteral("http%253A%252F%252Fv1.cache.example.com%252Fvideoplayback%253Fid%253D7a"
                                    "%2526itag%253D34%2526sparams%253Did%252Citag"));
    EXPECT_EQ(HttpUtility::UrlDecode(HttpUtility::UrlDecode(entry)),
              QStringLiteral("http://v1.cache.example.com/videoplayback?id=7a&itag=34&sparams=id,itag"));
}

} // namespace
