#pragma once

#include "almanac/SunDay.h"
#include "text/Messages.h"

#include <string>
#include <variant>

namespace horizontab::day {

// The place and date the day window opens for, read from the main window's input texts.
struct DayInputs {
    almanac::Observer place;  // elevation 0: the window has its own field for it
    almanac::CivilDate date;
};

// Reads longitude, latitude, year, month and day as the main window types them, and says what
// is wrong with them as text::inputMessage words it: first the texts that are no number (the
// latitude after the others, as 計算 never names it), then a date of fractions, a year outside
// the almanac's, a date the calendar does not have. The ranges of longitude and latitude are
// the almanac's to check when it computes.
std::variant<DayInputs, text::InputProblem> readDayInputs(const std::string& longitude, const std::string& latitude,
    const std::string& year, const std::string& month, const std::string& day);

// The position alone, for windows that take a place and choose their own dates.
std::variant<almanac::Observer, text::InputProblem> readPlaceInputs(const std::string& longitude,
    const std::string& latitude);

// The year alone, a whole number of the years the almanac takes, for windows that show a year.
std::variant<int, text::InputProblem> readYear(const std::string& year);

// An elevation from 0 to 9000 m.
std::variant<double, text::InputProblem> readElevation(const std::string& elevation);

}  // namespace horizontab::day
