#include "cli/Json.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace horizontab::cli {

namespace {

bool needsEscape(char c)
{
    return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
}

void writeString(std::string& out, std::string_view text)
{
    out += '"';
    // Runs that need no escape go in whole: UTF-8 passes through, the output is UTF-8.
    std::size_t plain = 0;
    for (std::size_t i = std::find_if(text.begin(), text.end(), needsEscape) - text.begin(); i < text.size(); ++i) {
        const char c = text[i];
        if (!needsEscape(c)) {
            continue;
        }
        out.append(text.substr(plain, i - plain));
        plain = i + 1;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        }
        }
    }
    out.append(text.substr(plain));
    out += '"';
}

// The quote that closes the string whose opening quote is at `open`: the first one after it
// that an even number of backslashes stands before.
std::size_t closingQuote(const std::string& body, std::size_t open)
{
    std::size_t quote = open;
    for (;;) {
        quote = body.find('"', quote + 1);
        std::size_t backslashes = 0;
        while (body[quote - 1 - backslashes] == '\\') {
            ++backslashes;
        }
        if (backslashes % 2 == 0) {
            return quote;
        }
    }
}

// Compact JSON, `body` followed by `closing` (or nothing for '\0'), with two-space indents and
// one member or item a line; an empty array or object stays on its line. A year's table is a
// megabyte: it is written through a pointer into room made ahead, each string in one copy.
QByteArray indented(const std::string& body, char closing)
{
    const std::size_t size = body.size() + (closing ? 1 : 0);
    const auto at = [&](std::size_t i) { return i < body.size() ? body[i] : closing; };
    QByteArray out(static_cast<qsizetype>(size + size / 2 + 64), Qt::Uninitialized);
    char* p = out.data();
    // Room for `n` more bytes.
    const auto room = [&](std::size_t n) {
        const qsizetype used = p - out.data();
        if (used + static_cast<qsizetype>(n) > out.size()) {
            out.resize(std::max(2 * out.size(), used + static_cast<qsizetype>(n)));
            p = out.data() + used;
        }
    };
    int depth = 0;
    const auto newLine = [&] {
        room(1 + 2 * static_cast<std::size_t>(depth));
        *p++ = '\n';
        p = std::fill_n(p, 2 * depth, ' ');
    };
    for (std::size_t i = 0; i < size; ++i) {
        const char c = at(i);
        switch (c) {
        case '"': {
            // A string goes over whole: nothing in it is structure.
            const std::size_t end = closingQuote(body, i);
            room(end + 1 - i);
            p = std::copy(body.data() + i, body.data() + end + 1, p);
            i = end;
            break;
        }
        case '[':
        case '{':
            room(2);
            *p++ = c;
            if (at(i + 1) == (c == '[' ? ']' : '}')) {
                *p++ = at(++i);
            } else {
                ++depth;
                newLine();
            }
            break;
        case ']':
        case '}':
            --depth;
            newLine();
            room(1);
            *p++ = c;
            break;
        case ',':
            room(1);
            *p++ = ',';
            newLine();
            break;
        case ':':
            room(2);
            *p++ = ':';
            *p++ = ' ';
            break;
        default:
            room(1);
            *p++ = c;
        }
    }
    room(1);
    *p++ = '\n';
    out.truncate(p - out.data());
    return out;
}

}  // namespace

Json Json::null() { return {Kind::Scalar, "null"}; }

Json Json::boolean(bool value) { return {Kind::Scalar, value ? "true" : "false"}; }

Json Json::number(std::string literal) { return {Kind::Scalar, std::move(literal)}; }

Json Json::string(std::string_view utf8)
{
    std::string compact;
    compact.reserve(utf8.size() + 2);
    writeString(compact, utf8);
    return {Kind::Scalar, std::move(compact)};
}

Json Json::array() { return {Kind::Array, "["}; }
Json Json::object() { return {Kind::Object, "{"}; }

Json& Json::push(const Json& item)
{
    if (!std::exchange(empty_, false)) {
        compact_ += ',';
    }
    item.appendTo(compact_);
    return *this;
}

Json& Json::add(std::string_view key, const Json& value)
{
    if (!std::exchange(empty_, false)) {
        compact_ += ',';
    }
    writeString(compact_, key);
    compact_ += ':';
    value.appendTo(compact_);
    return *this;
}

char Json::closing() const
{
    switch (kind_) {
    case Kind::Array: return ']';
    case Kind::Object: return '}';
    case Kind::Scalar: break;
    }
    return '\0';
}

void Json::appendTo(std::string& out) const
{
    out += compact_;
    if (const char c = closing()) {
        out += c;
    }
}

QByteArray Json::text() const
{
    return indented(compact_, closing());
}

}  // namespace horizontab::cli
