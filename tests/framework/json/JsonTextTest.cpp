/*
 * Reads and writes JSON text, first with fixed pairs of input and output, then with thousands of
 * randomly damaged copies of one text. Text that parses must be written in a form that reads back
 * as the same tree, compact or indented.
 */
#include "framework/json/Json.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

using namespace Tessel::Data::Json;

namespace {

/// Equal in shape, keys and values, with fractions compared to the digits that are written.
bool SameTree(const JToken& a, const JToken& b) {
    if (a.Type() != b.Type() || a.Name() != b.Name())
        return false;
    if (const auto children = a.GetCollection())
        return std::ranges::equal(*children, b.AsCollection(), SameTree);
    // A number such as 0.123456789 is written as 0.1234568, so == would fail after a round trip.
    // Whole-number kinds print the same as their long value and go on to the exact test below. The
    // <= matters for zero, where both sides are 0.
    if (a.IsNumber() && a.ToJsonString() != QString::number(a.AsLong()))
        return std::abs(a.AsDouble() - b.AsDouble()) <= std::abs(a.AsDouble()) * 1e-6;
    return a == b;
}

TEST(JsonText, IsRewrittenInCompactForm) {
    // A repeated key keeps its first place and takes the last value, so b stays in front with 3.
    // 1.5e3 is written 1500.0, as the fraction marks the kind for the next reading. Text after the
    // first complete value is ignored.
    const std::pair<const char*, const char*> cases[] = {
        {R"( { "a" : 1.0, "b":2,"c":"x", "d":[true,false,null,{},[]] } )",
         R"({"a":1.0,"b":2,"c":"x","d":[true,false,null,{},[]]})"},
        {R"({"b":1,"a":2,"b":3})", R"({"b":3,"a":2})"},
        {"// note\n[1, /* two */ 2 // end\n]", "[1,2]"},
        {R"({'a':'it\'s "so"'})", R"({"a":"it's \"so\""})"},
        {R"("中\n\"\/\\\b\f\r\t\u001f\u007f😀")", R"("\u4E2D\n\"/\\\b\f\r\t\u001F\u007F\uD83D\uDE00")"},
        {"[1.5e3,0.5,1e10,0.00001,0.123456789,1.5e300]", "[1500.0,0.5,1E+10,1E-05,0.1234568,1.5E+300]"},
        {"[1] and more", "[1]"},
    };
    for (const auto& [text, written] : cases)
        EXPECT_EQ(JToken::Parse(text).ToJsonString().toStdString(), written);
    EXPECT_EQ((JArray{NAN, HUGE_VAL, JNone(), JString(std::nullopt)}).ToString(), "[null,null,null,null]");
    EXPECT_EQ(JToken::Parse(R"({"a":[1,2],"b":{}})").ToFormatString(),
              "{\n    \"a\": [\n        1,\n        2\n    ],\n    \"b\": {}\n}");
}

TEST(JsonText, NumbersTakeTheNarrowestKind) {
    // -2147483649 is one past the lower end of int, so it becomes a long. 2^63 is one past the
    // upper end of long and becomes a float; 1e39 is too big for that and becomes a double.
    const std::pair<const char*, JToken> cases[] = {
        {"2147483647", JInt(2147483647)},
        {"-2147483649", JLong(-2147483649)},
        {"9223372036854775807", JLong(INT64_MAX)},
        {"9223372036854775808", JFloat(0x1p63f)},
        {"1.0", JFloat(1)},
        {"1e-999", JFloat(0)},
        {"1e39", JDouble(1e39)},
        {"-1e999", JDouble(std::numeric_limits<double>::lowest())},
    };
    for (const auto& [text, number] : cases)
        EXPECT_TRUE(JToken::Parse(text) == number) << text;
}

TEST(JsonText, MalformedTextIsAParseError) {
    for (const char* text : {"{", "[1,]", "[1 2]", "{a:1}", R"({"a" 1})", R"({"a":1,})", "[01]", "-", "1.",
                             "1e", "tru", "\"open", R"("\x")", R"("\u12G4")", "/* open", "\"a\nb\"", "]"})
        EXPECT_THROW(JToken::Parse(text), JParseException) << text;

    EXPECT_EQ(JToken::OptParse("{", 7), 7);
    // Blank text is no error, so it gives None and not the fallback 7.
    EXPECT_TRUE(JToken::OptParse(" ", 7).IsNone());
    EXPECT_FALSE(JObject::Parse("[1]"));
    EXPECT_EQ(JObject::OptParse("[1]").ToString(), "{}");
    EXPECT_EQ(JArray::OptParse("{", JArray{1}).ToString(), "[1]");
}

TEST(JsonText, VeryDeepNestingIsAParseError) {
    EXPECT_TRUE(JToken::Parse(QString(100, '[') + QString(100, ']')).IsArray());
    // A parser that recursed without a depth limit would run out of stack here, and that cannot be
    // caught as an exception.
    EXPECT_THROW(JToken::Parse(QString(1'000'000, '[') + QString(1'000'000, ']')), JParseException);
    EXPECT_THROW(JToken::Parse(QString("{'a':").repeated(200'000)), JParseException);
}

TEST(JsonText, MutatedInputIsRefusedOrReadsBackEqual) {
    const QString seed = R"({"T":"Resp","ID":3000000000,/*c*/"P":{'n':"中\u4e2d\n","f":[-0.5,1e38,2.5E-7,)"
                         R"(9223372036854775807,1.7e308],"b":[true,false,null,[{}]]}} //)";
    const QString alphabet = QString(R"({}[]:,"'\/*-+.eEu0123456789 tfn中)") + QChar(0) + QChar(0xD800);
    std::mt19937 random(20240607);
    const auto below = [&](qsizetype limit) { return static_cast<qsizetype>(random() % limit); };

    int accepted = 0;
    for (int run = 0; run < 10'000; ++run) {
        QString text = seed;
        for (qsizetype edits = 1 + below(3); edits > 0; --edits) {
            const QString piece = below(4) ? alphabet.mid(below(alphabet.size()), below(2))
                                           : seed.mid(below(seed.size()), below(20));
            // Three edits remove at most six characters, so text is never empty and below is not
            // asked to divide by zero.
            text.replace(below(text.size()), below(3), piece);
        }
        const JToken tree = JToken::OptParse(text);
        if (tree.IsNone())
            continue;
        ++accepted;
        const QString written = tree.ToJsonString();
        ASSERT_TRUE(SameTree(tree, JToken::Parse(written))) << qPrintable(text);
        ASSERT_TRUE(SameTree(tree, JToken::Parse(tree.ToFormatString()))) << qPrintable(text);
    }
    // Were nearly everything refused or nearly everything accepted, the loop would prove little,
    // so the share is bounded on both sides.
    EXPECT_GT(accepted, 1000);
    EXPECT_LT(accepted, 9000);
}

} // namespace
