#pragma once

// The texts of one cell of the period table: as the window shows it and as the CSV file
// writes it. Both come from the same row of plain values.

#include "almanac/PeriodTable.h"
#include "period/PeriodColumns.h"

#include <QString>
#include <QStringList>

namespace horizontab::period {

// The text in the window: "3/20 (水)", "05:45:12", "3/21 01:02:03", "92.4",
// "12:09:18", "春分 12:06", "白夜"; text::kNoValue where the day has no value, empty where
// there is nothing to say (no solar term, no note).
QString displayText(const almanac::PeriodRow& row, const PeriodColumn& column);

// The CSV fields of the cell, one per csvHeaders(column): dates as YYYY-MM-DD, the sun's times
// as HH:MM:SS and the moon's as HH:MM (rounded), each followed by the days from the row's date
// to the time's JST date (0, or -1 and 1 far from Japan), angles with one decimal, an empty
// field where there is no value; the notes say which time carries ※ and which falls outside
// the years 1 to 9999.
QStringList csvFields(const almanac::PeriodRow& row, const PeriodColumn& column);

// Why a cell is empty, or what a mark in it means; empty when there is nothing to say.
QString cellToolTip(const almanac::PeriodRow& row, const PeriodColumn& column);

}  // namespace horizontab::period
