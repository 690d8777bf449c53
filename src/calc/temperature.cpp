/*
 * Converts one temperature field into the other and records the steps in a Working that travels
 * with the result. convertTemperature passes both texts to converted, which picks the direction,
 * and temperatureFormulas builds the text for the screen from the same two Formula constants.
 */
#include "calc/temperature.h"

#include "calc/formulas.h"
#include "common/numbers.h"

namespace kobrix {

namespace {

// 5 / 9 is worked out first and then multiplied: the last digit depends on it.
constexpr Formula kCelsius{"C", "(F - 32) x (5 / 9)"};
constexpr Formula kFahrenheit{"F", "(9 / 5) x C + 32"};

Result<TemperatureConversion> converted(Working& w, std::string_view fahrenheitText, std::string_view celsiusText) {
    TemperatureConversion out;
    // Fahrenheit wins when both fields are filled: Celsius is then not even read, and its control
    // is overwritten. 100 gives 68 x 0.5555..., kept as 37.7778.
    if (!isEmpty(fahrenheitText)) {
        w.title("FAHRENHEIT TO CELSIUS");
        const double f = readNumber(fahrenheitText);
        w.read("F", "FAHRENHEIT", fahrenheitText, f);
        KOBRIX_TRY(const Fixed c, w.applyKept(kCelsius, {{"F", f}}, (f - 32) * (5.0 / 9.0)));
        out.celsius = w.shows("CELSIUS", c.text());
    } else if (!isEmpty(celsiusText)) {
        w.title("CELSIUS TO FAHRENHEIT");
        const double c = readNumber(celsiusText);
        w.read("C", "CELSIUS", celsiusText, c);
        KOBRIX_TRY(const Fixed f, w.applyKept(kFahrenheit, {{"C", c}}, (9.0 / 5.0) * c + 32));
        out.fahrenheit = w.shows("FAHRENHEIT", f.text());
    } else {
        // This is no failure: no message is added and both optionals stay unset, so the two
        // controls keep their texts.
        w.title("NOTHING TO CONVERT");
        w.note("both fields are empty, so nothing is converted and nothing changes");
    }
    return out;
}

}  // namespace

TemperatureConversion convertTemperature(std::string_view fahrenheitText, std::string_view celsiusText) {
    Working working;
    return pressOf(converted(working, fahrenheitText, celsiusText), std::move(working));
}

Working temperatureFormulas() {
    Working w;
    w.title("TEMPERATURE");
    w.note("Type a temperature in one field and press CONVERT; the other field gets it.");
    w.symbols({{"F", "degrees Fahrenheit"}, {"C", "degrees Celsius"}});
    // These constants are only text; a changed factor must also be changed in the expression
    // inside converted.
    w.rule(kCelsius);
    w.rule(kFahrenheit);
    w.note("FAHRENHEIT is converted when it is not empty, else CELSIUS; the result is kept to four decimals.");
    w.note(kLenientReading);
    return w;
}

}  // namespace kobrix
