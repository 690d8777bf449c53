// Properties of the number layer, checked on arbitrary input.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "common/numbers.h"

namespace {

using kobrix::Fixed;

// 128 bits hold the product of two 64-bit integers and a sum of two with room to spare, so the
// expected results below are exact before they are compared with the 64-bit answers.
__extension__ typedef __int128 Wide;

// Aborting makes the fuzzing engine record the current input as a crash, so a broken property can
// be replayed.
[[noreturn]] void fault(const char* what) {
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

void check(bool holds, const char* what) {
    if (!holds) fault(what);
}

bool inRange(Wide v) {
    return v >= std::numeric_limits<std::int64_t>::min() && v <= std::numeric_limits<std::int64_t>::max();
}

// a x b / 10000, rounded to nearest with exact halves to even, worked on magnitudes.
Wide referenceProduct(std::int64_t a, std::int64_t b) {
    const bool negative = (a < 0) != (b < 0);
    // Widened before the sign is changed: the lowest 64-bit integer has no positive counterpart in
    // 64 bits.
    const Wide magnitude = (a < 0 ? -Wide{a} : Wide{a}) * (b < 0 ? -Wide{b} : Wide{b});
    Wide quotient = magnitude / 10000;
    const Wide remainder = magnitude % 10000;
    // 15 x 1000 gives quotient 1, remainder 5000: an exact half on an odd quotient, so 2. 5 x 1000
    // gives 0 with the same remainder and stays 0.
    if (remainder > 5000 || (remainder == 5000 && quotient % 2 == 1)) ++quotient;
    return negative ? -quotient : quotient;
}

// Blanks as the readers take them: a no-break space is one.
bool onlyBlanks(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // At the last byte substr yields a single character, so a lone \xC2 there is kept as it is
        // and counts as no blank.
        if (text.substr(i, 2) == "\xC2\xA0") {
            plain += ' ';
            ++i;
        } else {
            plain += text[i];
        }
    }
    return plain.find_first_not_of(" \t") == std::string::npos;
}

// Takes the next value off the front of the input, moving `data` and `size` past it. When too few
// bytes are left, the rest of the value stays zero: of 10 bytes, a first double takes 8 and a
// second gets 2 and six zero bytes. Copying also spares the input any need of alignment.
template <class T>
T take(const std::uint8_t*& data, std::size_t& size) {
    T value{};
    const std::size_t n = std::min(size, sizeof(T));
    std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return value;
}

// Zeros before the first other digit don't count, later ones do: "0.00120" has 3. Digits of an
// exponent are left out by stopping at the E.
int significantDigits(const std::string& text) {
    int digits = 0;
    bool leading = true;
    for (const char c : text) {
        if (c == 'E') break;
        if (c < '0' || c > '9') continue;
        if (leading && c == '0') continue;
        leading = false;
        ++digits;
    }
    return digits;
}

void textProperties(std::string_view text) {
    const double lenient = kobrix::readNumber(text);  // never fails
    const auto strict = kobrix::strictNumber(text);
    if (strict.ok()) {
        check(lenient == *strict, "the lenient reader agrees with strict conversion on a whole number");
        const auto fixed = kobrix::strictFixed(text);
        if (fixed.ok()) {
            // Half a step is 0.00005. The term in 1e-15 grows with the value, since doubles near
            // 1e12 already lie more than a whole step of 0.0001 apart.
            check(std::fabs(fixed->toDouble() - *strict) <= 0.00005 * (1 + 1e-9) + std::fabs(*strict) * 1e-15,
                  "a number read straight to four decimals lies within half a step of it");
        }
    } else {
        check(kobrix::strictFixed(text).ok() == false || !std::isfinite(lenient),
              "strict four-decimal conversion takes no text that strict conversion refuses");
    }
}

// A fraction or mixed number built from whole parts, written in each of the
// ways the readers take (sign, blanks or a dash, blanks around the "/").
void fractionProperties(std::uint32_t whole, std::uint32_t numerator, std::uint32_t denominator, std::uint8_t form,
                        std::string_view tail) {
    // Both the double division and the exact one below need a divisor other than zero.
    if (denominator == 0) return;
    const bool negative = (form & 1) != 0;
    const bool mixed = (form & 2) != 0;
    std::string text = negative ? "-" : "";
    // With `form` 7, whole 1, numerator 3 and denominator 4 the text is "-1-3/4". The leading sign
    // covers the whole of it, so the value is -1.75 and not -0.25.
    if (mixed) text += std::to_string(whole) + ((form & 4) != 0 ? "-" : " \t ");
    text += std::to_string(numerator) + ((form & 8) != 0 ? " / " : "/") + std::to_string(denominator);
    const double magnitude =
        (mixed ? static_cast<double>(whole) : 0.0) + static_cast<double>(numerator) / static_cast<double>(denominator);
    const double value = negative ? -magnitude : magnitude;
    const auto strict = kobrix::strictNumber(text);
    check(strict.ok() && *strict == value, "a fraction is whole + numerator / denominator in doubles");
    // The exact quotient in ten-thousandths, halves to even, worked on the magnitude.
    const Wide scaled = ((mixed ? Wide{whole} * denominator : 0) + numerator) * 10000;
    Wide units = scaled / denominator;
    const Wide twice = scaled % denominator * 2;
    // Doubling the remainder finds the half without dividing the denominator. 1/32 is 312.5 units
    // and stays 312; 3/32 is 937.5 and becomes 938.
    if (twice > denominator || (twice == denominator && units % 2 == 1)) ++units;
    const auto fixed = kobrix::strictFixed(text);
    // Success is required here: two 32-bit parts add up to less than 8.6e9, under 8.6e13 units,
    // well inside 64 bits.
    check(fixed.ok() && fixed->units() == (negative ? -units : units),
          "a fraction read straight to four decimals is its exact quotient rounded half-even");
    // Only a digit right after the denominator would belong to the fraction.
    if (tail.empty() || (tail.front() >= '0' && tail.front() <= '9')) return;
    check(kobrix::readNumber(std::string(text) += tail) == value, "the lenient reader takes a leading fraction");
    // This holds one way only: blanks may follow, but nothing here demands that they be accepted.
    check(!kobrix::strictNumber(std::string(text) += tail).ok() || onlyBlanks(tail),
          "strict conversion takes nothing after a fraction but blanks");
}

void doubleProperties(double x) {
    if (!std::isfinite(x)) return;
    const std::string shown = kobrix::showNumber(x);
    check(significantDigits(shown) <= 15, "at most 15 significant digits");
    char reference[64];
    // One digit before the point and 14 after it make 15. Rounding the largest doubles up this way
    // passes their range; strtod then gives infinity, and the reader has to as well.
    std::snprintf(reference, sizeof reference, "%.14e", x);
    const double rounded = std::strtod(reference, nullptr);
    check(kobrix::readNumber(shown) == (rounded == 0 ? 0.0 : rounded), "the text reads back as the value to 15 digits");
    const auto fixed = Fixed::fromDouble(x);
    if (fixed.ok()) {
        check(std::fabs(fixed->toDouble() - x) <= 0.00005 * (1 + 1e-9) + std::fabs(x) * 1e-15,
              "a stored double lies within half a step");
    } else {
        // The largest 64-bit count of ten-thousandths is 922337203685477.5807; the bound is its
        // whole part. A value past the bound may still be stored, but one below it may not be
        // refused.
        check(std::fabs(x) >= 922337203685477.0, "only values beyond the range fail to store");
    }
}

void fixedProperties(std::int64_t a, std::int64_t b, std::int64_t k) {
    const Fixed x = Fixed::fromUnits(a);
    const Fixed y = Fixed::fromUnits(b);
    check(kobrix::strictFixed(x.text()).ok() && kobrix::strictFixed(x.text())->units() == a,
          "a four-decimal value reads back from its text");
    const Wide sum = Wide{a} + b;
    const auto s = x + y;
    // Both directions count: an overflow that goes unreported fails, and so does a refusal of a
    // sum that fits. The value is looked at only after success.
    check(s.ok() == inRange(sum) && (!s.ok() || s->units() == sum), "sums are exact or report overflow");
    const Wide difference = Wide{a} - b;
    const auto d = x - y;
    check(d.ok() == inRange(difference) && (!d.ok() || d->units() == difference), "differences likewise");
    // `k` is a plain whole number, so units times `k` are units again: 15000 x 2 is 30000, or 3.0.
    // In the product of two four-decimal values the scale enters twice, hence the division in
    // referenceProduct.
    const Wide scaled = Wide{a} * k;
    const auto m = x * k;
    check(m.ok() == inRange(scaled) && (!m.ok() || m->units() == scaled), "products with whole numbers likewise");
    const Wide product = referenceProduct(a, b);
    const auto p = x * y;
    check(p.ok() == inRange(product) && (!p.ok() || p->units() == product),
          "products round half-even or report overflow");
}

void divisionProperties(double a, double b) {
    const auto q = kobrix::intDivide(a, b);
    const auto r = kobrix::intRemainder(a, b);
    const auto ra = kobrix::roundToInt32(a);
    const auto rb = kobrix::roundToInt32(b);
    if (!ra.ok() || !rb.ok() || *rb == 0) {
        check(!r.ok(), "a remainder needs whole 32-bit operands and a divisor");
        return;
    }
    check(r.ok(), "a remainder of whole numbers exists");
    // The quotient may be refused where the remainder exists: -2147483648 by -1 gives 2147483648,
    // one more than a signed 32-bit integer holds.
    if (q.ok()) check(Wide{*q} * *rb + *r == *ra, "quotient and remainder make up the dividend");
    // The sum above doesn't settle the rounding: -7 by 2 could be -4 with 1 left or -3 with -1
    // left. This admits only the second.
    check(*r == 0 || (*r < 0) == (*ra < 0), "the remainder has the sign of the dividend");
}

}  // namespace

// Each group of properties reads the same bytes again from the start, so even a short input
// reaches the number checks, with zeros for what it lacks.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    textProperties(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::uint8_t* at = data;
    std::size_t left = size;
    const auto x = take<double>(at, left);
    const auto y = take<double>(at, left);
    doubleProperties(x);
    doubleProperties(y);
    std::size_t again = size;
    const std::uint8_t* from = data;
    const auto a = take<std::int64_t>(from, again);
    const auto b = take<std::int64_t>(from, again);
    const auto k = take<std::int64_t>(from, again);
    fixedProperties(a, b, k);
    divisionProperties(x, y);
    // The parts take 13 bytes and the tail is what follows. With 8 bytes or fewer the denominator
    // is zero and no fraction is tried.
    std::size_t rest = size;
    const std::uint8_t* parts = data;
    const auto whole = take<std::uint32_t>(parts, rest);
    const auto numerator = take<std::uint32_t>(parts, rest);
    const auto denominator = take<std::uint32_t>(parts, rest);
    const auto form = take<std::uint8_t>(parts, rest);
    fractionProperties(whole, numerator, denominator, form,
                       std::string_view(reinterpret_cast<const char*>(parts), rest));
    return 0;
}
