#pragma once

// A small JSON value that keeps its members in the order they were added, and its writer.
// QJsonObject would sort the keys; the command line's objects read in the order of the
// window and of the day.

#include <string>
#include <utility>
#include <vector>

namespace horizontab::cli {

class Json {
public:
    static Json null();
    static Json boolean(bool value);
    // A number given as its literal ("90.97", "-18.0", "0"), so the caller decides the digits.
    static Json number(std::string literal);
    static Json string(std::string utf8);
    static Json array();
    static Json object();

    // Appends to an array.
    Json& push(Json item);
    // Appends a member to an object.
    Json& add(std::string key, Json value);

    // Two-space indents, one member or item a line, a line feed at the end.
    std::string text() const;

private:
    enum class Kind { Null, Boolean, Number, String, Array, Object };
    explicit Json(Kind kind) : kind_(kind) {}
    void write(std::string& out, int depth) const;

    Kind kind_;
    std::string scalar_;  // "true"/"false", the number's literal, or the string's text
    std::vector<Json> items_;
    std::vector<std::pair<std::string, Json>> members_;
};

}  // namespace horizontab::cli
