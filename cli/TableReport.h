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

// The window's table as shown (its fixed columns), in aligned columns under the place line.
QString tableText(const Location& location, almanac::PeriodTable table);

// The day object of each row, without the window's texts.
Json tableJson(const Location& location, const almanac::PeriodTable& table);

}  // namespace horizontab::cli
