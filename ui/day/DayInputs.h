#pragma once

#include "almanac/SunDay.h"

#include <string>
#include <variant>

namespace horizontab::day {

// The place and date the day window opens for, read from the main window's input texts.
struct DayInputs {
    almanac::Observer place;  // elevation 0: the window has its own field for it
    almanac::CivilDate date;
};

// Reads longitude, latitude, year, month and day as the main window types them. A text that
// is no number gets the message the main window's 計算 shows for it; a date that is no whole
// number or does not exist gets a message of its own. The ranges of longitude and latitude
// are the almanac's to check. Returns the inputs or the message.
std::variant<DayInputs, std::string> readDayInputs(const std::string& longitude, const std::string& latitude,
    const std::string& year, const std::string& month, const std::string& day);

// The message for an elevation text, or "" when it is a number from 0 to 9000 m.
std::string elevationProblem(const std::string& elevationText, double* elevationM);

}  // namespace horizontab::day
