/*
 * Converts one typed temperature in double arithmetic, rounding once to four decimals at the end;
 * a failed rounding leaves only its message.
 */
#include "calc/temperature.h"

#include "common/numbers.h"

namespace kobrix {

namespace {

Result<TemperatureConversion> converted(std::string_view fahrenheitText, std::string_view celsiusText) {
    TemperatureConversion out;
    if (!isEmpty(fahrenheitText)) {
        // Text that is no number reads 0, so "abc" gives about -17.7778 and no message.
        const double f = readNumber(fahrenheitText);
        // 5 / 9 is worked out first and then multiplied: the last digit depends on it.
        KOBRIX_TRY(const Fixed c, toFixed((f - 32) * (5.0 / 9.0)));
        out.celsius = c.text();
    } else if (!isEmpty(celsiusText)) {
        const double c = readNumber(celsiusText);
        KOBRIX_TRY(const Fixed f, toFixed((9.0 / 5.0) * c + 32));
        out.fahrenheit = f.text();
    }
    // With both texts empty nothing is set, so both controls keep what they showed.
    return out;
}

}  // namespace

TemperatureConversion convertTemperature(std::string_view fahrenheitText, std::string_view celsiusText) {
    return pressOf(converted(fahrenheitText, celsiusText));
}

}  // namespace kobrix
