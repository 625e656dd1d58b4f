/*
 * Supplies arithmetic that throws RuntimeFailure instead of yielding NaN or infinity, and reads
 * and writes numbers without regard to the process locale. parseNumber maps full-width forms to
 * ASCII, trims blanks, checks the decimal grammar and converts in the C locale. formatNumber and
 * numberText both start from the 15-significant-digit decimal text that toDecimal15 gives, and
 * they round or trim that text, not the double.
 */
#include "core/NumberServices.h"

#include "core/RuntimeFailure.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace horizontab {

double finite(double x)
{
    if (!std::isfinite(x)) {
        throw RuntimeFailure("overflow or invalid result");
    }
    return x;
}

double checkedSqrt(double x)
{
    // The comparison is negated so that NaN, for which every comparison is false, also throws.
    if (!(x >= 0.0)) {
        throw RuntimeFailure("square root of a negative number");
    }
    return std::sqrt(finite(x));
}

double checkedDiv(double numerator, double denominator)
{
    if (denominator == 0.0) {
        throw RuntimeFailure("division by zero");
    }
    return finite(finite(numerator) / finite(denominator));
}

double intFloor(double x)
{
    return std::floor(finite(x));
}

namespace {

// Maps the full-width forms an input method types to ASCII; any other non-ASCII
// character makes the text no number.
std::optional<std::string> toAscii(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        // A byte of 0x80 or more must start a three-byte sequence; one cut short by the end of the
        // text makes the text no number.
        if (i + 2 >= text.size()) {
            return std::nullopt;
        }
        const auto c1 = static_cast<unsigned char>(text[i + 1]);
        const auto c2 = static_cast<unsigned char>(text[i + 2]);
        char ascii = 0;
        if (c == 0xE3 && c1 == 0x80 && c2 == 0x80) {
            ascii = ' ';  // U+3000 ideographic space
        } else if (c == 0xEF && c1 == 0xBC && c2 >= 0x90 && c2 <= 0x99) {
            ascii = static_cast<char>('0' + (c2 - 0x90));  // U+FF10..U+FF19
        } else if (c == 0xEF && c1 == 0xBC && c2 == 0x8E) {
            ascii = '.';
        } else if (c == 0xEF && c1 == 0xBC && c2 == 0x8B) {
            ascii = '+';
        } else if (c == 0xEF && c1 == 0xBC && c2 == 0x8D) {
            ascii = '-';
        } else if (c == 0xEF && c1 == 0xBC && c2 == 0xA5) {
            ascii = 'E';
        } else if (c == 0xEF && c1 == 0xBD && c2 == 0x85) {
            ascii = 'e';
        } else {
            return std::nullopt;
        }
        out.push_back(ascii);
        i += 3;
    }
    return out;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// sign? (digits [. digits?] | . digits) ([eE] sign? digits)?
bool isDecimalNumber(std::string_view s)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        ++i;
    }
    std::size_t mantissaDigits = 0;
    while (i < s.size() && isDigit(s[i])) {
        ++i;
        ++mantissaDigits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
            ++mantissaDigits;
        }
    }
    // At least one digit must appear before or after the point, so ".", "+" and "" are rejected
    // while ".5" and "5." pass.
    if (mantissaDigits == 0) {
        return false;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            ++i;
        }
        std::size_t exponentDigits = 0;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return false;
        }
    }
    // Anything left over, such as the x of "1.5x" or an inner blank, fails the whole text.
    return i == s.size();
}

locale_t cLocale()
{
    // Built once and kept, so strtod_l reads '.' as the point whatever locale the process has set.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The 15 significant digits of a finite, non-zero value and the power of ten of the first.
struct Decimal15 {
    std::string digits;
    int exponent = 0;
};

Decimal15 toDecimal15(double magnitude)
{
    // The correctly rounded 15-digit form, as printf's %.14e gives it, at a fraction of its cost.
    char buffer[40];
    // With 14 decimals in scientific form, the text is one digit, a point, 14 digits and a signed
    // exponent, e.g. 2.675 as 2.67500000000000e+00.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14).ptr;
    Decimal15 d;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const auto e = text.find('e');
    // Dropping the point leaves 15 digits, here 267500000000000 with exponent 0.
    d.digits.push_back(text[0]);
    d.digits.append(text.substr(2, e - 2));
    const char* exponent = text.data() + e + 1;
    // from_chars accepts no leading plus sign, so it is skipped; a minus stays.
    if (*exponent == '+') {
        ++exponent;
    }
    std::from_chars(exponent, end, d.exponent);
    return d;
}

void incrementDecimal(std::string& digits)
{
    // Adds one from the right with carry. All nines grow by a digit, so 999 becomes 1000, and an
    // empty text becomes 1.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

std::optional<double> parseNumber(std::string_view text)
{
    const auto ascii = toAscii(text);
    if (!ascii) {
        return std::nullopt;
    }
    // Blanks are trimmed after the mapping, so ideographic spaces around the number are dropped
    // too.
    std::string_view s(*ascii);
    while (!s.empty() && isBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isBlank(s.back())) {
        s.remove_suffix(1);
    }
    if (!isDecimalNumber(s)) {
        return std::nullopt;
    }
    const std::string number(s);
    const double value = strtod_l(number.c_str(), nullptr, cLocale());
    // An exponent too large to hold is no number; one too small reads as (nearly) zero.
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

double textToNumber(std::string_view text)
{
    const auto value = parseNumber(text);
    if (!value) {
        throw RuntimeFailure("text is not a number");
    }
    return *value;
}

std::string formatNumber(double value, std::string_view pattern)
{
    // Called only for its throw, so that no non-finite value reaches the digit handling.
    finite(value);
    const auto point = pattern.find('.');
    const int integerDigits = static_cast<int>(point == std::string_view::npos ? pattern.size() : point);
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(pattern.size() - point - 1);

    // Digits of |value| scaled by 10^decimals, rounded half away from zero on the
    // 15-digit decimal form, so that 2.675 reads 2.68 as a person would expect.
    std::string scaled;
    if (value != 0.0) {
        const Decimal15 d = toDecimal15(std::fabs(value));
        // keep counts the leading digits at or above the last decimal place. For 2.675 with
        // "0.00": exponent 0, keep 3, scaled 267, and the next digit 5 rounds it up to 268, shown
        // as 2.68.
        const int keep = d.exponent + 1 + decimals;
        bool roundUp = false;
        // Past the 15 digits the rest is zeros, e.g. 1e20 with "0" keeps 21 digits: 15 given and 6
        // zeros.
        if (keep >= static_cast<int>(d.digits.size())) {
            scaled = d.digits + std::string(static_cast<std::size_t>(keep) - d.digits.size(), '0');
        } else if (keep >= 0) {
            scaled = d.digits.substr(0, static_cast<std::size_t>(keep));
            roundUp = d.digits[static_cast<std::size_t>(keep)] >= '5';
        }
        if (roundUp) {
            incrementDecimal(scaled);
        }
    }
    const auto minLength = static_cast<std::size_t>(decimals + integerDigits);
    // Left zeros ensure the pattern's integer digits plus the decimals, so "1" becomes "001" for
    // 0.01.
    if (scaled.size() < minLength) {
        scaled.insert(0, minLength - scaled.size(), '0');
    }
    const bool isZero = scaled.find_first_not_of('0') == std::string::npos;
    // A value that rounds to all zeros takes no sign, so −0.001 with "0.00" reads 0.00.
    std::string out = (value < 0.0 && !isZero) ? "-" : "";
    out += scaled.substr(0, scaled.size() - static_cast<std::size_t>(decimals));
    if (decimals > 0) {
        out += '.';
        out += scaled.substr(scaled.size() - static_cast<std::size_t>(decimals));
    }
    return out;
}

std::string numberText(double value)
{
    finite(value);
    // Zero is answered here because toDecimal15 works on non-zero values only.
    if (value == 0.0) {
        return "0";
    }
    Decimal15 d = toDecimal15(std::fabs(value));
    const auto last = d.digits.find_last_not_of('0');
    d.digits.erase(last + 1);
    std::string out = value < 0.0 ? "-" : "";
    const int n = static_cast<int>(d.digits.size());
    // From 10^15 upward the form is scientific, e.g. 1.5e20 reads 1.5E+20.
    if (d.exponent >= 15) {
        out += d.digits.substr(0, 1);
        if (n > 1) {
            out += '.';
            out += d.digits.substr(1);
        }
        char exponent[16];
        std::snprintf(exponent, sizeof exponent, "E+%02d", d.exponent);
        out += exponent;
    } else if (d.exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        out += d.digits;
    } else if (n <= d.exponent + 1) {
        out += d.digits;
        out.append(static_cast<std::size_t>(d.exponent + 1 - n), '0');
    } else {
        out += d.digits.substr(0, static_cast<std::size_t>(d.exponent + 1));
        out += '.';
        out += d.digits.substr(static_cast<std::size_t>(d.exponent + 1));
    }
    return out;
}

std::string spacedNumberText(double value)
{
    const std::string text = numberText(value);
    // The blank takes the place a minus sign would, so a value and its negative have equal length.
    return text.front() == '-' ? text : " " + text;
}

}  // namespace horizontab
