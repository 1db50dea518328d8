#include "server/base/Params.h"
#include "server/base/Refusal.h"

#include <gtest/gtest.h>

using namespace Server;

namespace {

/// What each reader makes of the number written in `text`; nothing for a refusal.
struct Reading {
    std::optional<int> AsInt;
    std::optional<qint64> AsLong;
};

Reading Read(const QString& text) {
    const Params params(JToken::Parse(QString(R"({"n": %1})").arg(text)));
    Reading reading;
    Attempt(
        "Int", [&] { reading.AsInt = params.Int("n", -5, 2'000'000'000); }, [](const Message&) {});
    Attempt(
        "Long", [&] { reading.AsLong = params.Long("n", -5, 9'000'000'000'000'000'000); },
        [](const Message&) {});
    return reading;
}

TEST(ParamsTest, TakesOnlyAWholeNumberWrittenAsOne) {
    const struct {
        const char* text;
        std::optional<int> asInt;
        std::optional<qint64> asLong;
    } cases[] = {
        {"1500", 1500, 1500},
        {"0", 0, 0},
        {"-0", 0, 0},
        {"-5", -5, -5},
        {"2000000000", 2'000'000'000, 2'000'000'000},
        {"9007199254740993", std::nullopt, 9'007'199'254'740'993},
        // Fractions, also those that a float or a double rounds to a whole number.
        {"1500.00000001", std::nullopt, std::nullopt},
        {"16777217.5", std::nullopt, std::nullopt},
        {"9007199254740993.5", std::nullopt, std::nullopt},
        {"4.9e-324", std::nullopt, std::nullopt},
        {"-0.0000001", std::nullopt, std::nullopt},
        {"0.5", std::nullopt, std::nullopt},
        // Whole in value, but not written as a whole number.
        {"1500.0", std::nullopt, std::nullopt},
        {"1.5e3", std::nullopt, std::nullopt},
        {"1e300", std::nullopt, std::nullopt},
        // Out of range, or no number at all.
        {"-6", std::nullopt, std::nullopt},
        {"2000000001", std::nullopt, 2'000'000'001},
        {"9000000000000000001", std::nullopt, std::nullopt},
        {"99999999999999999999", std::nullopt, std::nullopt},
        {R"("1500")", std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt},
        {"[1500]", std::nullopt, std::nullopt},
    };
    for (const auto& [text, asInt, asLong] : cases) {
        SCOPED_TRACE(text);
        const Reading reading = Read(text);
        EXPECT_EQ(reading.AsInt, asInt);
        EXPECT_EQ(reading.AsLong, asLong);
    }
}

} // namespace
