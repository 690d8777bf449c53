#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/result.h"

namespace kobrix {

// A four-decimal value: a signed 64-bit count of ten-thousandths. Sums,
// differences and products with whole numbers are exact; every operation
// checks its range and reports overflow as a failure instead of wrapping.
class Fixed {
public:
    static constexpr std::int64_t kScale = 10000;

    constexpr Fixed() = default;

    // The value whose count of ten-thousandths is `units` (Fixed::fromUnits(5) is 0.0005).
    static constexpr Fixed fromUnits(std::int64_t units) {
        Fixed f;
        f.units_ = units;
        return f;
    }
    // A whole number, exactly.
    static Result<Fixed> fromInt(std::int64_t whole);
    // The double's exact binary value rounded to 0.0001, exact halves to the
    // even digit. NaN and values beyond the range are failures.
    static Result<Fixed> fromDouble(double value);

    constexpr std::int64_t units() const { return units_; }
    // The nearest double to the stored value.
    double toDouble() const;
    // At most four decimals, no trailing zeros or point, "-" for negatives.
    std::string text() const;

    friend constexpr auto operator<=>(Fixed, Fixed) = default;

private:
    std::int64_t units_ = 0;
};

Result<Fixed> operator+(Fixed a, Fixed b);
Result<Fixed> operator-(Fixed a, Fixed b);
Result<Fixed> operator*(Fixed a, std::int64_t whole);
// The exact product rounded to 0.0001, exact halves to the even digit.
Result<Fixed> operator*(Fixed a, Fixed b);

// Shorthand for storing a double into a four-decimal variable.
inline Result<Fixed> toFixed(double value) { return Fixed::fromDouble(value); }

// The leading number of a text: blanks, a sign, digits with one ".", and an
// exponent (E or e, then an optional sign and at least one digit). Reading
// stops at the first character that does not fit; no number at all reads 0.
// Inch sizes are taken as they are written: a fraction (digits, "/", digits,
// blanks allowed around the "/", the denominator not 0) or a mixed number
// (digits, then blanks or one "-", then a fraction) after the blanks and the
// sign is the leading number, whole + numerator / denominator in doubles
// with the sign on all of it ("3/8\"" reads 0.375, "-1-1/2" reads -1.5);
// "1/0", "1.5/2" and "1 2" are no fractions and read 1, 1.5 and 1.
// A pasted inch size reads as it looks: the one-character fractions ("½",
// "⅜", alone or after the whole part: "4½" is 4 1/2), the fraction slash
// U+2044 as "/", and a no-break space as a blank. Texts are UTF-8.
// Never fails: a number beyond the double range reads as an infinity.
double readNumber(std::string_view text);

// The whole text (blanks around it allowed) must be one number in the form
// readNumber takes, a fraction or mixed number included; anything else
// ("1/2/3", "1/0") fails with kNotANumber, a number beyond the double range
// with kTooLarge.
Result<double> strictNumber(std::string_view text);

// As strictNumber, but rounded from the decimal digits themselves straight
// to four decimals ("0.00015" is 0.0002), never through a double; a fraction
// is its exact quotient so rounded ("1/32" is 0.0312), however many digits
// its parts have.
Result<Fixed> strictFixed(std::string_view text);

// A field counts as empty only when its text is exactly "".
inline bool isEmpty(std::string_view text) { return text.empty(); }

// Up to 15 significant digits, as printf("%.15G") in the C locale, with
// negative zero shown as 0. Only finite values have a text form here.
std::string showNumber(double value);
inline std::string showNumber(Fixed value) { return value.text(); }

// A double rounded to a whole 32-bit number, halfway to the even one, as
// integer division and remainder take their operands.
Result<std::int32_t> roundToInt32(double value);
// a \ b: operands rounded to whole numbers, quotient truncated toward zero.
Result<std::int32_t> intDivide(double a, double b);
// a Mod b: operands rounded to whole numbers, remainder with the sign of a.
Result<std::int32_t> intRemainder(double a, double b);

// A double that is finite, or kTooLarge (kNotANumber for NaN).
Result<double> finite(double value);

}  // namespace kobrix
