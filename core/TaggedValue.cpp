/*
 * Converts a TaggedValue by visiting its variant. toNumber returns the number parsed when the text
 * was stored and throws for a text that was no number, while toText writes numbers through
 * numberText and returns text unchanged.
 */
#include "core/TaggedValue.h"

#include "core/NumberServices.h"
#include "core/RuntimeFailure.h"

namespace horizontab {

double TaggedValue::toNumber() const
{
    if (isText()) {
        if (!textNumber_) {
            throw RuntimeFailure("text is not a number");
        }
        return *textNumber_;
    }
    struct Visitor {
        // An empty value reads as 0.
        double operator()(std::monostate) const { return 0.0; }
        double operator()(std::int16_t v) const { return v; }
        double operator()(std::int32_t v) const { return v; }
        double operator()(double v) const { return v; }
        // Text never reaches this case, since it returned above; the case only lets the visitor
        // cover every alternative.
        double operator()(const std::string&) const { return 0.0; }
    };
    return std::visit(Visitor{}, value_);
}

std::string TaggedValue::toText() const
{
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(std::int16_t v) const { return numberText(v); }
        std::string operator()(std::int32_t v) const { return numberText(v); }
        std::string operator()(double v) const { return numberText(v); }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{}, value_);
}

}  // namespace horizontab
