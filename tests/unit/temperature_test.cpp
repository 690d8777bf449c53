/*
 * Runs pairs of Fahrenheit and Celsius texts through the converter and checks which field comes
 * back filled and with what text. One field is the source and only the other is written; two empty
 * fields write nothing. A result out of range gives a message and no text at all.
 */
#include "calc/temperature.h"

#include <gtest/gtest.h>

#include <utility>

namespace kobrix {
namespace {

// The two wanted fields are nullptr where the result must hold no value, which differs from
// holding an empty text.
struct Case {
    const char* fahrenheit;
    const char* celsius;
    const char* wantFahrenheit;  // nullptr: left as it was
    const char* wantCelsius;
};

TEST(Temperature, ConvertsWhicheverFieldIsGiven) {
    const Case cases[] = {
        {"212", "", nullptr, "100"},    {"100", "", nullptr, "37.7778"},  {"", "37", "98.6", nullptr},
        {"", "-40", "-40", nullptr},    {"32", "55", nullptr, "0"},        // Fahrenheit wins when both hold text
        {"98.6abc", "", nullptr, "37"}, {"abc", "", nullptr, "-17.7778"},  // letters read as 0
        {" ", "", nullptr, "-17.7778"},                                    // a blank is not empty
        {"", "", nullptr, nullptr},     {"", "1e2", "212", nullptr},
    };
    for (const auto& c : cases) {
        const auto result = convertTemperature(c.fahrenheit, c.celsius);
        ASSERT_TRUE(result.messages.empty()) << c.fahrenheit << " / " << c.celsius;
        EXPECT_EQ(result.fahrenheit.has_value(), c.wantFahrenheit != nullptr) << c.fahrenheit;
        EXPECT_EQ(result.celsius.has_value(), c.wantCelsius != nullptr) << c.fahrenheit;
        if (c.wantFahrenheit) {
            EXPECT_EQ(*result.fahrenheit, c.wantFahrenheit);
        }
        if (c.wantCelsius) {
            EXPECT_EQ(*result.celsius, c.wantCelsius);
        }
    }
}

// The one message, and neither field written.
TEST(Temperature, ResultBeyondTheFixedRangeIsAFailure) {
    // The first two are finite doubles whose conversions pass the limit of about 9.2e14; the third
    // overflows a double already. All three end in the same message.
    const std::pair<const char*, const char*> cases[] = {{"1e300", ""}, {"", "-1e18"}, {"1e999", ""}};
    for (const auto& [fahrenheit, celsius] : cases) {
        const auto result = convertTemperature(fahrenheit, celsius);
        EXPECT_EQ(result.messages, std::vector<std::string_view>{kTooLarge}) << fahrenheit << " / " << celsius;
        EXPECT_FALSE(result.fahrenheit) << fahrenheit;
        EXPECT_FALSE(result.celsius) << celsius;
    }
}

}  // namespace
}  // namespace kobrix
