#include "ui/day/DayInputs.h"

#include "core/NumberServices.h"

#include <climits>
#include <cmath>
#include <optional>
#include <utility>

namespace horizontab::day {

namespace {

using text::InputField;

std::optional<int> wholeNumber(double value)
{
    if (!(std::fabs(value) <= INT_MAX) || value != std::floor(value)) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<almanac::AlmanacError> yearOutsideAlmanac(int year)
{
    if (year < almanac::kFirstYear || year > almanac::kLastYear) {
        return almanac::AlmanacError{almanac::AlmanacError::Code::YearOutOfRange, almanac::kFirstYear, almanac::kLastYear};
    }
    return std::nullopt;
}

}  // namespace

std::variant<DayInputs, text::InputProblem> readDayInputs(const std::string& longitude, const std::string& latitude,
    const std::string& year, const std::string& month, const std::string& day)
{
    const std::optional<double> lon = parseNumber(longitude);
    const std::optional<double> y = parseNumber(year);
    const std::optional<double> m = parseNumber(month);
    const std::optional<double> d = parseNumber(day);
    text::NotANumber none;
    for (const auto& [field, number] : {std::pair(InputField::Longitude, lon), std::pair(InputField::Year, y),
             std::pair(InputField::Month, m), std::pair(InputField::Day, d)}) {
        if (!number) {
            none.fields.push_back(field);
        }
    }
    if (!none.fields.empty()) {
        return none;
    }
    const std::optional<double> lat = parseNumber(latitude);
    if (!lat) {
        return text::NotANumber{{InputField::Latitude}};
    }
    const std::optional<int> wholeYear = wholeNumber(*y);
    const std::optional<int> wholeMonth = wholeNumber(*m);
    const std::optional<int> wholeDay = wholeNumber(*d);
    if (!wholeYear || !wholeMonth || !wholeDay) {
        return text::NotWhole{{InputField::Year, InputField::Month, InputField::Day}};
    }
    if (const auto outside = yearOutsideAlmanac(*wholeYear)) {
        return *outside;
    }
    const almanac::CivilDate date{*wholeYear, *wholeMonth, *wholeDay};
    if (!almanac::isValidDate(date)) {
        return text::NoSuchDate{date};
    }
    return DayInputs{{*lon, *lat, 0}, date};
}

std::variant<almanac::Observer, text::InputProblem> readPlaceInputs(const std::string& longitude,
    const std::string& latitude)
{
    const std::optional<double> lon = parseNumber(longitude);
    if (!lon) {
        return text::NotANumber{{InputField::Longitude}};
    }
    const std::optional<double> lat = parseNumber(latitude);
    if (!lat) {
        return text::NotANumber{{InputField::Latitude}};
    }
    return almanac::Observer{*lon, *lat, 0};
}

std::variant<int, text::InputProblem> readYear(const std::string& year)
{
    const std::optional<double> number = parseNumber(year);
    if (!number) {
        return text::NotANumber{{InputField::Year}};
    }
    const std::optional<int> whole = wholeNumber(*number);
    if (!whole) {
        return text::NotWhole{{InputField::Year}};
    }
    if (const auto outside = yearOutsideAlmanac(*whole)) {
        return *outside;
    }
    return *whole;
}

std::variant<double, text::InputProblem> readElevation(const std::string& elevation)
{
    const std::optional<double> value = parseNumber(elevation);
    if (!value || !(*value >= 0 && *value <= almanac::kMaxElevationM)) {
        return almanac::AlmanacError{almanac::AlmanacError::Code::ElevationOutOfRange, 0, almanac::kMaxElevationM};
    }
    return *value;
}

}  // namespace horizontab::day
