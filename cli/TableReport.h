#pragma once

// A month or a year of days at one place, as `table` writes it.

#include "almanac/PeriodTable.h"
#include "cli/Inputs.h"
#include "cli/Json.h"

#include <QByteArray>
#include <QString>

namespace horizontab::cli {

// The bytes the period-table window saves with "CSVで保存…" with every optional column.
QByteArray tableCsv(almanac::PeriodTable table);

// The window's table as shown with its fixed columns and the moon's 月の出, 月の入り, 月齢 (12時)
// and 月相, in aligned columns under the place line.
QString tableText(const Location& location, almanac::PeriodTable table);

// The day object of each row without the window's texts, with the solar term and the phase
// that fall on it as lists of {name, time}, and the row's moon.
Json tableJson(const Location& location, const almanac::PeriodTable& table);

}  // namespace horizontab::cli
