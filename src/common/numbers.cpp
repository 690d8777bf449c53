#include "common/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <compare>
#include <cstring>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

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

// A whole number of any length, in limbs of nine decimal digits, lowest
// first: enough to divide two long digit runs exactly.
class LongNumber {
public:
    static constexpr std::uint32_t kBase = 1000000000;

    // `digits` with `zeros` zeros after them.
    LongNumber(std::string_view digits, std::size_t zeros) {
        std::string all(withoutLeadingZeros(digits));
        if (!all.empty()) all.append(zeros, '0');
        for (std::size_t end = all.size(); end > 0;) {
            const std::size_t begin = end >= 9 ? end - 9 : 0;
            std::uint32_t limb = 0;
            for (std::size_t i = begin; i < end; ++i) limb = limb * 10 + static_cast<std::uint32_t>(all[i] - '0');
            limbs_.push_back(limb);
            end = begin;
        }
    }

    // This number times `factor`.
    LongNumber times(UInt128 factor) const {
        std::vector<std::uint32_t> parts;
        for (; factor != 0; factor /= kBase) parts.push_back(static_cast<std::uint32_t>(factor % kBase));
        LongNumber product;
        if (parts.empty() || limbs_.empty()) return product;
        std::vector<std::uint64_t> sums(limbs_.size() + parts.size() + 1, 0);
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < parts.size(); ++j) {
                const std::uint64_t sum = sums[i + j] + std::uint64_t{limbs_[i]} * parts[j] + carry;
                sums[i + j] = sum % kBase;
                carry = sum / kBase;
            }
            for (std::size_t k = i + parts.size(); carry != 0; ++k) {
                const std::uint64_t sum = sums[k] + carry;
                sums[k] = sum % kBase;
                carry = sum / kBase;
            }
        }
        while (!sums.empty() && sums.back() == 0) sums.pop_back();
        product.limbs_.assign(sums.begin(), sums.end());
        return product;
    }

    friend std::strong_ordering operator<=>(const LongNumber& a, const LongNumber& b) {
        if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() <=> b.limbs_.size();
        return std::lexicographical_compare_three_way(a.limbs_.rbegin(), a.limbs_.rend(), b.limbs_.rbegin(),
                                                      b.limbs_.rend());
    }
    friend bool operator==(const LongNumber& a, const LongNumber& b) { return a.limbs_ == b.limbs_; }

private:
    LongNumber() = default;
    std::vector<std::uint32_t> limbs_;
};

// numerator x 10^4 / denominator rounded to a whole number, exact halves to
// even, however many digits the parts have; nothing when it lies beyond what
// ten-thousandths of the four-decimal range can hold.
std::optional<UInt128> scaledQuotient(std::string_view numerator, std::string_view denominator) {
    numerator = withoutLeadingZeros(numerator);
    denominator = withoutLeadingZeros(denominator);
    // Below 10^-5 the quotient rounds to 0; at 10^21 ten-thousandths and up it is out of range.
    if (numerator.size() + 4 + 1 < denominator.size()) return UInt128{0};
    if (numerator.size() + 4 > denominator.size() + 22) return std::nullopt;
    const LongNumber scaled(numerator, 4);
    const LongNumber divisor(denominator, 0);
    // The largest q with q x divisor <= scaled; q is below 10^23 < 2^77.
    UInt128 low = 0;
    UInt128 high = UInt128{1} << 77;
    while (high - low > 1) {
        const UInt128 middle = low + (high - low) / 2;
        (divisor.times(middle) <= scaled ? low : high) = middle;
    }
    // Up when the remainder is more than half the divisor, or exactly half and q odd.
    const auto twiceScaled = scaled.times(2);
    const auto halfWay = divisor.times(2 * low + 1);
    if (twiceScaled > halfWay || (twiceScaled == halfWay && (low & 1) != 0)) ++low;
    return low;
}

// The exact value in ten-thousandths, exact halves to the even digit,
// whatever the length of its parts.
Result<Fixed> fractionToFixed(const ScannedFraction& f) {
    const std::string_view whole = withoutLeadingZeros(f.whole);
    // Beyond 20 digits the whole part alone is past the range.
    if (whole.size() > 20) return Failure{kTooLarge};
    const std::optional<UInt128> places = scaledQuotient(f.numerator, f.denominator);
    if (!places) return Failure{kTooLarge};
    const UInt128 units = digitsToWide(whole) * Fixed::kScale + *places;
    if (units > static_cast<UInt128>(kMaxUnits) + 1) return Failure{kTooLarge};
    return fromWide(f.negative ? -static_cast<Int128>(units) : static_cast<Int128>(units));
}

// The one-character fractions of Unicode (U+00BC to U+00BE, U+2150 to
// U+215E), by their UTF-8 form.
struct VulgarFraction {
    std::string_view utf8;
    std::string_view written;
};
constexpr VulgarFraction kVulgarFractions[] = {
    {"\u00BC", "1/4"}, {"\u00BD", "1/2"}, {"\u00BE", "3/4"}, {"\u2150", "1/7"}, {"\u2151", "1/9"}, {"\u2152", "1/10"},
    {"\u2153", "1/3"}, {"\u2154", "2/3"}, {"\u2155", "1/5"}, {"\u2156", "2/5"}, {"\u2157", "3/5"}, {"\u2158", "4/5"},
    {"\u2159", "1/6"}, {"\u215A", "5/6"}, {"\u215B", "1/8"}, {"\u215C", "3/8"}, {"\u215D", "5/8"}, {"\u215E", "7/8"},
};
constexpr std::string_view kFractionSlash = "\u2044";
constexpr std::string_view kNoBreakSpace = "\u00A0";

// The text as the readers take it: a pasted "4½", "1⁄2" or "4\u00A01/2"
// written out in the plain characters they stand for ("4 1/2", "1/2",
// "4 1/2"). A one-character fraction after a digit is set off by a blank as
// a mixed number's fraction is, and one before a digit or point too, so that
// "½3" stays a half and no half of 23.
std::string asWritten(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with(kNoBreakSpace)) {
            out += ' ';
            i += kNoBreakSpace.size();
            continue;
        }
        if (rest.starts_with(kFractionSlash)) {
            out += '/';
            i += kFractionSlash.size();
            continue;
        }
        const auto* vulgar = std::find_if(std::begin(kVulgarFractions), std::end(kVulgarFractions),
                                          [&](const VulgarFraction& v) { return rest.starts_with(v.utf8); });
        if (vulgar == std::end(kVulgarFractions)) {
            out += text[i++];
            continue;
        }
        if (!out.empty() && isDigit(out.back())) out += ' ';
        out += vulgar->written;
        i += vulgar->utf8.size();
        if (i < text.size() && (isDigit(text[i]) || text[i] == '.' || text[i] == '/')) out += ' ';
    }
    return out;
}

// The text to read: `text` itself when it is plain ASCII, the common case,
// else its written-out form, kept in `written`.
std::string_view plainText(std::string_view text, std::string& written) {
    if (std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        return text;
    written = asWritten(text);
    return written;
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
    std::string written;
    text = plainText(text, written);
    const ScannedFraction f = scanFraction(text);
    if (f.found) return fractionToDouble(f);
    return toDouble(scan(text));
}

Result<double> strictNumber(std::string_view text) {
    std::string written;
    text = plainText(text, written);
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
    std::string written;
    text = plainText(text, written);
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
