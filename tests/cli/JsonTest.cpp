// The command line's JSON writer: members in their order, two-space indents, empty containers
// on their line, and strings whose contents look like structure or need escapes.

#include "cli/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using horizontab::cli::Json;

std::string text(const Json& json)
{
    return json.text().toStdString();
}

TEST(Json, NestedValuesAreIndentedOneMemberALine)
{
    Json inner = Json::object();
    inner.add("b", Json::array()).add("c", Json::object()).add("d", Json::array().push(Json::null()).push(Json::boolean(true)));
    Json outer = Json::object();
    outer.add("z", Json::number("-18.0")).add("a", inner).add("list", Json::array().push(Json::number("1")).push(inner));
    EXPECT_EQ(text(outer),
        "{\n"
        "  \"z\": -18.0,\n"
        "  \"a\": {\n"
        "    \"b\": [],\n"
        "    \"c\": {},\n"
        "    \"d\": [\n"
        "      null,\n"
        "      true\n"
        "    ]\n"
        "  },\n"
        "  \"list\": [\n"
        "    1,\n"
        "    {\n"
        "      \"b\": [],\n"
        "      \"c\": {},\n"
        "      \"d\": [\n"
        "        null,\n"
        "        true\n"
        "      ]\n"
        "    }\n"
        "  ]\n"
        "}\n");
}

TEST(Json, TopLevelScalarsAndEmptyContainers)
{
    EXPECT_EQ(text(Json::array()), "[]\n");
    EXPECT_EQ(text(Json::object()), "{}\n");
    EXPECT_EQ(text(Json::null()), "null\n");
    EXPECT_EQ(text(Json::string("札幌")), "\"札幌\"\n");
}

// What is inside a string stays as it is, however much it looks like brackets, commas, colons
// or the end of the string.
TEST(Json, StringsKeepTheirContentsAndEscapes)
{
    const struct {
        std::string value;
        std::string written;
    } cases[] = {
        {"{[a, b]: c}", R"("{[a, b]: c}")"},
        {"say \"hi\", {x}", R"("say \"hi\", {x}")"},
        {"C:\\", R"("C:\\")"},
        {"\\\"", R"("\\\"")"},
        {"a\nb\tc\rd", R"("a\nb\tc\rd")"},
        {std::string("\x01\x1f", 2), R"("\u0001\u001f")"},
        {"", R"("")"},
    };
    for (const auto& c : cases) {
        Json json = Json::object();
        json.add(c.value, Json::string(c.value)).add("next", Json::array().push(Json::string(c.value)));
        EXPECT_EQ(text(json), "{\n  " + c.written + ": " + c.written + ",\n  \"next\": [\n    " + c.written + "\n  ]\n}\n")
            << c.value;
    }
}

}  // namespace
