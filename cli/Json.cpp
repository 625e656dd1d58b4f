#include "cli/Json.h"

#include <cstdio>

namespace horizontab::cli {

namespace {

void writeString(std::string& out, const std::string& text)
{
    out += '"';
    // Runs that need no escape go in whole: UTF-8 passes through, the output is UTF-8.
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) {
            continue;
        }
        out.append(text, plain, i - plain);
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
    out.append(text, plain);
    out += '"';
}

void newLine(std::string& out, int depth)
{
    out += '\n';
    out.append(static_cast<std::size_t>(2 * depth), ' ');
}

}  // namespace

Json Json::null() { return Json(Kind::Null); }

Json Json::boolean(bool value)
{
    Json json(Kind::Boolean);
    json.scalar_ = value ? "true" : "false";
    return json;
}

Json Json::number(std::string literal)
{
    Json json(Kind::Number);
    json.scalar_ = std::move(literal);
    return json;
}

Json Json::string(std::string utf8)
{
    Json json(Kind::String);
    json.scalar_ = std::move(utf8);
    return json;
}

Json Json::array() { return Json(Kind::Array); }
Json Json::object() { return Json(Kind::Object); }

Json& Json::push(Json item)
{
    items_.push_back(std::move(item));
    return *this;
}

Json& Json::add(std::string key, Json value)
{
    members_.emplace_back(std::move(key), std::move(value));
    return *this;
}

std::string Json::text() const
{
    std::string out;
    write(out, 0);
    out += '\n';
    return out;
}

void Json::write(std::string& out, int depth) const
{
    switch (kind_) {
    case Kind::Null: out += "null"; return;
    case Kind::Boolean:
    case Kind::Number: out += scalar_; return;
    case Kind::String: writeString(out, scalar_); return;
    case Kind::Array:
        if (items_.empty()) {
            out += "[]";
            return;
        }
        out += '[';
        for (std::size_t i = 0; i < items_.size(); ++i) {
            out += i == 0 ? "" : ",";
            newLine(out, depth + 1);
            items_[i].write(out, depth + 1);
        }
        newLine(out, depth);
        out += ']';
        return;
    case Kind::Object:
        if (members_.empty()) {
            out += "{}";
            return;
        }
        out += '{';
        for (std::size_t i = 0; i < members_.size(); ++i) {
            out += i == 0 ? "" : ",";
            newLine(out, depth + 1);
            writeString(out, members_[i].first);
            out += ": ";
            members_[i].second.write(out, depth + 1);
        }
        newLine(out, depth);
        out += '}';
        return;
    }
}

}  // namespace horizontab::cli
