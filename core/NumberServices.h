#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace horizontab {

// Checked arithmetic: a result that would be NaN or infinite throws RuntimeFailure instead,
// so no invalid number is ever stored or shown.
double finite(double x);
double checkedSqrt(double x);
double checkedDiv(double numerator, double denominator);

// Greatest whole number not above x (Int(-2.5) = -3).
double intFloor(double x);

// Reads a decimal number: surrounding blanks, an optional sign, digits with an optional
// point and exponent. Full-width digits, point, signs, e/E and the ideographic space, as
// Japanese input methods type them, count as their ASCII forms. Anything else is no number.
std::optional<double> parseNumber(std::string_view text);

// parseNumber that throws RuntimeFailure for a text that is not a number.
double textToNumber(std::string_view text);

// Pattern formatting for "0", "00", "0.00", "0.000", "0.0000" and "0.000000".
std::string formatNumber(double value, std::string_view pattern);

// Decimal text rounded to 15 significant digits, trailing zeros and point dropped.
std::string numberText(double value);

// numberText with one leading blank when the value is not negative.
std::string spacedNumberText(double value);

}  // namespace horizontab
