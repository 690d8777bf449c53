#include "common/numbers.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <system_error>

namespace kobrix {

namespace {

__extension__ using Int128 = __int128;
__extension__ using UInt128 = unsigned __int128;

constexpr Int128 kMinUnits = std::numeric_limits<std::int64_t>::min();
constexpr Int128 kMaxUnits = std::numeric_limits<std::int64_t>::max();

Result<Fixed> fromWide(Int128 units) {
    if (units < kMinUnits || units > kMaxUnits) return Failure{kTooLarge};
    return Fixed::fromUnits(static_cast<std::int64_t>(units));
}

// n / 2^shift rounded to the nearest whole number, exact halves to even.
UInt128 shiftRoundHalfEven(UInt128 n, int shift) {
    if (shift == 0) return n;
    if (shift >= 128) return 0;
    const UInt128 quotient = n >> shift;
    const UInt128 remainder = n & ((UInt128{1} << shift) - 1);
    const UInt128 half = UInt128{1} << (shift - 1);
    if (remainder > half || (remainder == half && (quotient & 1) != 0)) return quotient + 1;
    return quotient;
}

// n / d rounded to the nearest whole number, exact halves to even (d > 0).
Int128 divideRoundHalfEven(Int128 n, Int128 d) {
    Int128 quotient = n / d;
    Int128 remainder = n % d;
    const bool negative = n < 0;
    if (negative) remainder = -remainder;
    const Int128 twice = remainder * 2;
    if (twice > d || (twice == d && (quotient % 2) != 0)) quotient += negative ? -1 : 1;
    return quotient;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The parts of a number as the reader sees it: where it ends, and its digits
// and decimal exponent so that its value is exactly digits x 10^exponent.
struct ScannedNumber {
    std::size_t begin = 0;  // first character of the sign or digits
    std::size_t end = 0;    // one past the last character that belongs
    bool negative = false;
    bool hasDigits = false;
    std::string digits;      // mantissa digits without the point, leading zeros dropped
    long long exponent = 0;  // decimal exponent applied to `digits`
};

ScannedNumber scan(std::string_view text) {
    ScannedNumber s;
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    s.begin = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        s.negative = text[i] == '-';
        ++i;
    }
    long long fractionDigits = 0;
    bool seenPoint = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            s.hasDigits = true;
            if (!(s.digits.empty() && c == '0')) s.digits.push_back(c);
            if (seenPoint) ++fractionDigits;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    s.end = i;
    if (!s.hasDigits) return s;
    // Fraction digits after a dropped leading zero still count as places.
    s.exponent = -fractionDigits;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            negativeExponent = text[j] == '-';
            ++j;
        }
        if (j < text.size() && isDigit(text[j])) {
            long long e = 0;
            for (; j < text.size() && isDigit(text[j]); ++j) {
                // Beyond this the number is an infinity or a zero anyway.
                if (e < 100000000) e = e * 10 + (text[j] - '0');
            }
            s.exponent += negativeExponent ? -e : e;
            s.end = j;
        }
    }
    return s;
}

// The nearest double to a scanned number; beyond the range it is an
// infinity, below it a zero (both with the number's sign).
double toDouble(const ScannedNumber& s) {
    if (s.digits.empty()) return s.negative ? -0.0 : 0.0;
    // Decimal position of the leading digit: value lies in [10^(m-1), 10^m).
    const long long magnitude = static_cast<long long>(s.digits.size()) + s.exponent;
    if (magnitude > 400) return s.negative ? -HUGE_VAL : HUGE_VAL;
    if (magnitude < -400) return s.negative ? -0.0 : 0.0;
    std::string canonical = s.digits;
    canonical += 'e';
    canonical += std::to_string(s.exponent);
    double value = 0;
    const auto [ptr, ec] = std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) value = magnitude > 0 ? HUGE_VAL : 0.0;
    return s.negative ? -value : value;
}

bool onlyBlanksFrom(std::string_view text, std::size_t from) {
    for (std::size_t i = from; i < text.size(); ++i) {
        if (!isBlank(text[i])) return false;
    }
    return true;
}

Result<ScannedNumber> scanWhole(std::string_view text) {
    ScannedNumber s = scan(text);
    if (!s.hasDigits || !onlyBlanksFrom(text, s.end)) return Failure{kNotANumber};
    return s;
}

std::size_t skipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && isDigit(text[i])) ++i;
    return i;
}

std::size_t skipBlanks(std::string_view text, std::size_t i) {
    while (i < text.size() && isBlank(text[i])) ++i;
    return i;
}

std::string_view withoutLeadingZeros(std::string_view digits) {
    while (!digits.empty() && digits.front() == '0') digits.remove_prefix(1);
    return digits;
}

// An inch size as it is written: "3/8", "1 1/2", "1-1/4". The parts are
// digit runs only, so that "1.5/2" and "1e3/2" stay decimals.
struct ScannedFraction {
    bool found = false;
    std::size_t end = 0;  // one past the denominator's last digit
    bool negative = false;
    std::string_view whole;  // empty for a plain fraction
    std::string_view numerator;
    std::string_view denominator;
};

// Digits, blanks, "/", blanks, digits from `at`; a zero denominator makes no fraction.
bool fractionAt(std::string_view text, std::size_t at, ScannedFraction& f) {
    const std::size_t numeratorEnd = skipDigits(text, at);
    if (numeratorEnd == at) return false;
    const std::size_t slash = skipBlanks(text, numeratorEnd);
    if (slash == text.size() || text[slash] != '/') return false;
    const std::size_t from = skipBlanks(text, slash + 1);
    const std::size_t to = skipDigits(text, from);
    const std::string_view denominator = text.substr(from, to - from);
    if (withoutLeadingZeros(denominator).empty()) return false;
    f.found = true;
    f.end = to;
    f.numerator = text.substr(at, numeratorEnd - at);
    f.denominator = denominator;
    return true;
}

ScannedFraction scanFraction(std::string_view text) {
    ScannedFraction f;
    std::size_t i = skipBlanks(text, 0);
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        f.negative = text[i] == '-';
        ++i;
    }
    const std::size_t wholeEnd = skipDigits(text, i);
    if (wholeEnd == i) return f;
    // A mixed number: the whole part, then blanks or exactly one "-", then a fraction.
    std::size_t next = skipBlanks(text, wholeEnd);
    if (next == wholeEnd && next < text.size() && text[next] == '-') ++next;
    if (next > wholeEnd && fractionAt(text, next, f)) {
        f.whole = text.substr(i, wholeEnd - i);
        return f;
    }
    fractionAt(text, i, f);
    return f;
}

double digitsToDouble(std::string_view digits) {
    ScannedNumber s;
    s.hasDigits = true;
    s.digits = withoutLeadingZeros(digits);
    return toDouble(s);
}

// whole + numerator / denominator in doubles, the sign on all of it. Parts
// too long for a double make an infinity; both of a fraction so long would
// make NaN, and count as beyond the range too.
double fractionToDouble(const ScannedFraction& f) {
    double value = digitsToDouble(f.whole) + digitsToDouble(f.numerator) / digitsToDouble(f.denominator);
    if (std::isnan(value)) value = HUGE_VAL;
    return f.negative ? -value : value;
}

UInt128 digitsToWide(std::string_view digits) {
    UInt128 value = 0;
    for (const char c : digits) value = value * 10 + static_cast<unsigned>(c - '0');
    return value;
}

// The exact quotient in ten-thousandths, exact halves to the even digit.
// Parts of up to kExactDigits digits (leading zeros aside) keep every step
// below 2^128; longer ones are too large, except a denominator so much longer
// than the numerator that the fraction is below 0.00001 and rounds to 0.
Result<Fixed> fractionToFixed(const ScannedFraction& f) {
    constexpr std::size_t kExactDigits = 30;
    const std::string_view whole = withoutLeadingZeros(f.whole);
    const std::string_view numerator = withoutLeadingZeros(f.numerator);
    const std::string_view denominator = withoutLeadingZeros(f.denominator);
    // Beyond 20 digits the whole part alone is past the range.
    if (whole.size() > 20 || numerator.size() > kExactDigits) return Failure{kTooLarge};
    UInt128 units = digitsToWide(whole) * Fixed::kScale;
    if (denominator.size() <= numerator.size() + 5) {
        if (denominator.size() > kExactDigits) return Failure{kTooLarge};
        const UInt128 n = digitsToWide(numerator);
        const UInt128 d = digitsToWide(denominator);
        const UInt128 scaled = n % d * Fixed::kScale;
        UInt128 places = scaled / d;
        const UInt128 twice = scaled % d * 2;
        if (twice > d || (twice == d && (places & 1) != 0)) ++places;
        units += n / d * Fixed::kScale + places;
    }
    if (units > static_cast<UInt128>(kMaxUnits) + 1) return Failure{kTooLarge};
    return fromWide(f.negative ? -static_cast<Int128>(units) : static_cast<Int128>(units));
}

// A fraction that is the whole text, blanks around it allowed.
bool wholeFraction(std::string_view text, ScannedFraction& f) {
    f = scanFraction(text);
    return f.found && onlyBlanksFrom(text, f.end);
}

}  // namespace

Result<Fixed> Fixed::fromInt(std::int64_t whole) { return fromWide(Int128{whole} * kScale); }

Result<Fixed> Fixed::fromDouble(double value) {
    if (std::isnan(value)) return Failure{kNotANumber};
    if (std::isinf(value)) return Failure{kTooLarge};
    if (value == 0) return Fixed{};
    // value = mantissa x 2^exponent with a 53-bit whole mantissa.
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(value), &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    const UInt128 scaled = UInt128{mantissa} * kScale;  // below 2^67
    UInt128 units = 0;
    if (exponent >= 0) {
        if (exponent > 60) return Failure{kTooLarge};
        units = scaled << exponent;
        if ((units >> exponent) != scaled) return Failure{kTooLarge};
    } else {
        units = shiftRoundHalfEven(scaled, -exponent);
    }
    if (units > static_cast<UInt128>(kMaxUnits) + 1) return Failure{kTooLarge};
    const Int128 signedUnits = value < 0 ? -static_cast<Int128>(units) : static_cast<Int128>(units);
    return fromWide(signedUnits);
}

double Fixed::toDouble() const {
    // A long double holds every 64-bit count exactly; one division and one
    // narrowing keep the result at (or next to) the nearest double.
    return static_cast<double>(static_cast<long double>(units_) / 10000.0L);
}

std::string Fixed::text() const {
    const bool negative = units_ < 0;
    UInt128 magnitude = negative ? static_cast<UInt128>(-static_cast<Int128>(units_)) : static_cast<UInt128>(units_);
    const auto whole = static_cast<std::uint64_t>(magnitude / kScale);
    auto fraction = static_cast<unsigned>(magnitude % kScale);
    std::string out = negative ? "-" : "";
    out += std::to_string(whole);
    if (fraction != 0) {
        char places[5] = {};
        for (int i = 3; i >= 0; --i) {
            places[i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        int length = 4;
        while (places[length - 1] == '0') --length;
        out += '.';
        out.append(places, static_cast<std::size_t>(length));
    }
    return out;
}

Result<Fixed> operator+(Fixed a, Fixed b) { return fromWide(Int128{a.units()} + b.units()); }
Result<Fixed> operator-(Fixed a, Fixed b) { return fromWide(Int128{a.units()} - b.units()); }
Result<Fixed> operator*(Fixed a, std::int64_t whole) { return fromWide(Int128{a.units()} * whole); }

Result<Fixed> operator*(Fixed a, Fixed b) {
    const Int128 product = Int128{a.units()} * b.units();  // |product| < 2^126
    return fromWide(divideRoundHalfEven(product, Fixed::kScale));
}

double readNumber(std::string_view text) {
    const ScannedFraction f = scanFraction(text);
    if (f.found) return fractionToDouble(f);
    return toDouble(scan(text));
}

Result<double> strictNumber(std::string_view text) {
    ScannedFraction f;
    double value = 0;
    if (wholeFraction(text, f)) {
        value = fractionToDouble(f);
    } else {
        KOBRIX_TRY(const ScannedNumber s, scanWhole(text));
        value = toDouble(s);
    }
    if (std::isinf(value)) return Failure{kTooLarge};
    return value;
}

Result<Fixed> strictFixed(std::string_view text) {
    if (ScannedFraction f; wholeFraction(text, f)) return fractionToFixed(f);
    KOBRIX_TRY(const ScannedNumber s, scanWhole(text));
    if (s.digits.empty()) return Fixed{};
    // units = digits x 10^(exponent + 4), rounded half-even when that power is negative.
    const long long shift = s.exponent + 4;
    const long long length = static_cast<long long>(s.digits.size());
    if (length + shift > 20) return Failure{kTooLarge};
    Int128 units = 0;
    const long long kept = length + std::min<long long>(shift, 0);
    for (long long i = 0; i < kept; ++i) units = units * 10 + (s.digits[static_cast<std::size_t>(i)] - '0');
    for (long long i = 0; i < shift; ++i) units *= 10;
    if (shift < 0 && kept >= 0 && kept < length) {
        const char first = s.digits[static_cast<std::size_t>(kept)];
        bool restNonZero = false;
        for (long long i = kept + 1; i < length; ++i) restNonZero |= s.digits[static_cast<std::size_t>(i)] != '0';
        if (first > '5' || (first == '5' && (restNonZero || (units % 2) != 0))) ++units;
    }
    // kept < 0: the number lies below 0.00001 and rounds to 0.
    return fromWide(s.negative ? -units : units);
}

std::string showNumber(double value) {
    if (value == 0) return "0";
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    if (ec != std::errc{}) return {};
    std::string out(buffer, end);
    for (char& c : out) {
        if (c == 'e') c = 'E';
    }
    return out;
}

Result<std::int32_t> roundToInt32(double value) {
    if (std::isnan(value)) return Failure{kNotANumber};
    const double rounded = std::nearbyint(value);  // default rounding mode: halves to even
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() && rounded <= std::numeric_limits<std::int32_t>::max())) {
        return Failure{kTooLarge};
    }
    return static_cast<std::int32_t>(rounded);
}

Result<std::int32_t> intDivide(double a, double b) {
    KOBRIX_TRY(const std::int32_t x, roundToInt32(a));
    KOBRIX_TRY(const std::int32_t y, roundToInt32(b));
    if (y == 0) return Failure{kTooLarge};
    // The one quotient beyond the range: the smallest number divided by -1.
    if (x == std::numeric_limits<std::int32_t>::min() && y == -1) return Failure{kTooLarge};
    return x / y;
}

Result<std::int32_t> intRemainder(double a, double b) {
    KOBRIX_TRY(const std::int32_t x, roundToInt32(a));
    KOBRIX_TRY(const std::int32_t y, roundToInt32(b));
    if (y == 0) return Failure{kTooLarge};
    if (y == -1) return 0;
    return x % y;
}

Result<double> finite(double value) {
    if (std::isnan(value)) return Failure{kNotANumber};
    if (std::isinf(value)) return Failure{kTooLarge};
    return value;
}

}  // namespace kobrix
