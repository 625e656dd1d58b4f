#pragma once

// Dates as people in Japan write them, for --date.

#include "almanac/SunDay.h"

#include <QString>

#include <optional>

namespace horizontab::cli {

// 2025-06-01, 2025-6-1, 2025/06/01, 2025.6.1, 20250601, 2025年6月1日, and in the eras
// 令和7年6月1日, 令和元年5月1日, R7.6.1 (R, H, S for 令和, 平成, 昭和; 平成31年4月30日 and 令和元年5月1日
// but not 平成31年5月1日), in full-width digits too. A real date of the almanac's years, or none.
std::optional<almanac::CivilDate> parseDate(const QString& text);

}  // namespace horizontab::cli
