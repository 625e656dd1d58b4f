// --lon and --lat as maps and GPS devices write them.

#include "HorizontabProcess.h"
#include "cli/CoordinateInput.h"

#include <QJsonObject>

#include <gtest/gtest.h>

#include <optional>

namespace {

using horizontab::cli::Axis;
using horizontab::cli::parseSexagesimal;

struct CoordinateCase {
    const char* text;
    Axis axis;
    std::optional<double> degrees;
};

TEST(Sexagesimal, DegreesMinutesSecondsAndHemisphereLetters)
{
    constexpr auto lon = Axis::Longitude;
    constexpr auto lat = Axis::Latitude;
    const CoordinateCase cases[] = {
        {"35°39′29″N", lat, 35 + 39 / 60.0 + 29 / 3600.0},
        {"35°39'29\"N", lat, 35 + 39 / 60.0 + 29 / 3600.0},
        {"３５°３９′２９″Ｎ", lat, 35 + 39 / 60.0 + 29 / 3600.0},
        {"33°52′08″S", lat, -(33 + 52 / 60.0 + 8 / 3600.0)},
        {"139:44:29E", lon, 139 + 44 / 60.0 + 29 / 3600.0},
        {"139:44:29e", lon, 139 + 44 / 60.0 + 29 / 3600.0},
        {"0.1276W", lon, -0.1276},
        {"139°44.5′E", lon, 139 + 44.5 / 60},
        {"-35:39:29", lat, -(35 + 39 / 60.0 + 29 / 3600.0)},
        {"35N", lat, 35.0},
        {"35 39 29.5 N", lat, 35 + 39 / 60.0 + 29.5 / 3600.0},
        // none of these
        {"35", lat, std::nullopt},        // a plain number is the window's to read
        {"35E", lat, std::nullopt},
        {"139N", lon, std::nullopt},
        {"-35N", lat, std::nullopt},
        {"35°60′N", lat, std::nullopt},
        {"35°39′60″N", lat, std::nullopt},
        {"35.5°30′N", lat, std::nullopt},
        {"1:2:3:4", lat, std::nullopt},
        {"N", lat, std::nullopt},
        {"東経139", lon, std::nullopt},
        {"", lon, std::nullopt},
    };
    for (const CoordinateCase& c : cases) {
        const std::optional<double> degrees = parseSexagesimal(QString::fromUtf8(c.text), c.axis);
        ASSERT_EQ(degrees.has_value(), c.degrees.has_value()) << c.text;
        if (degrees) {
            EXPECT_NEAR(*degrees, *c.degrees, 1e-12) << c.text;
        }
    }
}

// The window is given the decimal, so its texts agree with those for the same position typed.
TEST(Sexagesimal, TheDayIsTheSameAsForTheDecimal)
{
    using horizontab::clitest::parsedJson;
    using horizontab::clitest::runHorizontab;
    const QStringList date = {"day", "--date", "2024-12-21", "--format", "json"};
    const QJsonObject dms = parsedJson(runHorizontab(date + QStringList{"--lon", "0:07:39.36W", "--lat", "51°30′25.92″N"})).object();
    const QJsonObject decimal = parsedJson(runHorizontab(date + QStringList{"--lon", "-0.1276", "--lat", "51.5072"})).object();
    EXPECT_EQ(dms["sunrise"], decimal["sunrise"]);
    EXPECT_EQ(dms["window"], decimal["window"]);
    EXPECT_EQ(dms["input"].toObject()["lon"].toDouble(), -0.1276);
}

}  // namespace
