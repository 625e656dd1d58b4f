#include "ui/day/DayInputs.h"

#include "calc/FailureTrap.h"
#include "core/CalcState.h"
#include "core/NumberServices.h"
#include "text/Messages.h"

#include <climits>
#include <cmath>
#include <optional>

namespace horizontab::day {

namespace {

// The main window's run never names the latitude (a bad one only loses the sunrise); a message
// in the same words says what to mend.
const char* const kLatitudeNoNumber = "数値を入力してください（緯度）";

std::optional<int> wholeNumber(double value)
{
    if (!(std::fabs(value) <= INT_MAX) || value != std::floor(value)) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::string japanese(const almanac::AlmanacError& error)
{
    return text::almanacMessage(error, text::Language::Japanese).toStdString();
}

}  // namespace

std::variant<DayInputs, std::string> readDayInputs(const std::string& longitude, const std::string& latitude,
    const std::string& year, const std::string& month, const std::string& day)
{
    // The main window names 東経, 年, 月 and 日 when they are no number; the same words here.
    CalcState named;
    named.LON = longitude;
    named.INYEAR = year;
    named.INMONTH = month;
    named.INDAY = day;
    const std::optional<double> lon = parseNumber(longitude);
    const std::optional<double> y = parseNumber(year);
    const std::optional<double> m = parseNumber(month);
    const std::optional<double> d = parseNumber(day);
    if (!lon || !y || !m || !d) {
        return inputProblemText(named);
    }
    const std::optional<double> lat = parseNumber(latitude);
    if (!lat) {
        return std::string(kLatitudeNoNumber);
    }
    const std::optional<int> wholeYear = wholeNumber(*y);
    const std::optional<int> wholeMonth = wholeNumber(*m);
    const std::optional<int> wholeDay = wholeNumber(*d);
    if (!wholeYear || !wholeMonth || !wholeDay) {
        return std::string("年・月・日は整数で入力してください");
    }
    const almanac::CivilDate date{*wholeYear, *wholeMonth, *wholeDay};
    if (date.year < almanac::kFirstYear || date.year > almanac::kLastYear) {
        return japanese({almanac::AlmanacError::Code::YearOutOfRange, almanac::kFirstYear, almanac::kLastYear});
    }
    if (!almanac::isValidDate(date)) {
        return "その日付はありません（" + std::to_string(date.year) + "年" + std::to_string(date.month) + "月"
            + std::to_string(date.day) + "日）";
    }
    return DayInputs{{*lon, *lat, 0}, date};
}

std::variant<almanac::Observer, std::string> readPlaceInputs(const std::string& longitude, const std::string& latitude)
{
    // Named as the main window names it, alone: no date is read here.
    CalcState named;
    named.LON = longitude;
    const std::optional<double> lon = parseNumber(longitude);
    if (!lon) {
        return inputProblemText(named);
    }
    const std::optional<double> lat = parseNumber(latitude);
    if (!lat) {
        return std::string(kLatitudeNoNumber);
    }
    return almanac::Observer{*lon, *lat, 0};
}

std::string elevationProblem(const std::string& elevationText, double* elevationM)
{
    const std::optional<double> value = parseNumber(elevationText);
    if (!value || !(*value >= 0 && *value <= almanac::kMaxElevationM)) {
        return japanese({almanac::AlmanacError::Code::ElevationOutOfRange, 0, almanac::kMaxElevationM});
    }
    *elevationM = *value;
    return {};
}

}  // namespace horizontab::day
