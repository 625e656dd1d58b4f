#pragma once

// A small JSON value that keeps its members in the order they were added, and its writer.
// QJsonObject would sort the keys; the command line's objects read in the order of the
// window and of the day.

#include <QByteArray>

#include <string>
#include <string_view>
#include <utility>

namespace horizontab::cli {

class Json {
public:
    static Json null();
    static Json boolean(bool value);
    // A number given as its literal ("90.97", "-18.0", "0"), so the caller decides the digits.
    static Json number(std::string literal);
    static Json string(std::string_view utf8);
    static Json array();
    static Json object();

    // Appends to an array.
    Json& push(const Json& item);
    // Appends a member to an object.
    Json& add(std::string_view key, const Json& value);

    // UTF-8 with two-space indents, one member or item a line, a line feed at the end.
    QByteArray text() const;

private:
    enum class Kind { Scalar, Array, Object };
    Json(Kind kind, std::string compact) : kind_(kind), compact_(std::move(compact)) {}
    // The bracket that closes an array or object, which compact_ leaves open; '\0' for a scalar.
    char closing() const;
    // The value as compact JSON.
    void appendTo(std::string& out) const;

    Kind kind_;
    // A year's table is some ten thousand values: each keeps its whole text in one string,
    // compact, and text() indents it in one pass, so that it is not a tree of small blocks
    // that the process has to fault in and free.
    std::string compact_;
    bool empty_ = true;
};

}  // namespace horizontab::cli
