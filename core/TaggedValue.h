#pragma once

#include "core/NumberServices.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace horizontab {

// A value that is empty, a 16-bit or 32-bit integer, a double or a text. The input slots
// keep the text exactly as typed; it becomes a number only where arithmetic uses it, and a
// text that is not a number then throws RuntimeFailure. Empty counts as 0.
class TaggedValue {
public:
    TaggedValue() = default;
    TaggedValue(std::int16_t v) : value_(v) {}
    TaggedValue(std::int32_t v) : value_(v) {}
    TaggedValue(double v) : value_(v) {}
    TaggedValue(std::string v) : value_(std::move(v)), textNumber_(horizontab::parseNumber(std::get<std::string>(value_))) {}
    TaggedValue(const char* v) : TaggedValue(std::string(v)) {}

    bool isEmpty() const { return std::holds_alternative<std::monostate>(value_); }
    bool isText() const { return std::holds_alternative<std::string>(value_); }

    // The number this value stands for in arithmetic and comparisons.
    double toNumber() const;

    // The value as a text item: the text itself, "" when empty, numbers as numberText.
    std::string toText() const;

private:
    std::variant<std::monostate, std::int16_t, std::int32_t, double, std::string> value_;
    // Parsed once when the text is stored: a run converts the same inputs hundreds of times.
    std::optional<double> textNumber_;
};

}  // namespace horizontab
