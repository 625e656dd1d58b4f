#pragma once

#include "almanac/PeriodTable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace horizontab::period {

class PeriodTableModel;

// One CSV record after RFC 4180: fields separated by commas, a field quoted (its quotes
// doubled) only when it holds a comma, a quote, a carriage return or a line feed; CRLF at
// the end.
QByteArray csvRecordBytes(const QStringList& fields);

// The model's table as a CSV file: UTF-8 with a byte-order mark, so that spreadsheet
// programs on Japanese systems read it as UTF-8; a header row; one record per row with the
// model's columns. The command line writes the very same bytes.
QByteArray periodCsv(const PeriodTableModel& model);

// Writes periodCsv(model) to `path` as a whole or not at all: an existing file stays as it
// was when writing fails. On failure `error` says why, in Japanese.
bool savePeriodCsv(const PeriodTableModel& model, const QString& path, QString* error);

// 日の出入り_<place>_<year>[-<month>].csv, the place as text::placeForFileName writes it.
QString defaultPeriodCsvFileName(const QString& placeName, const almanac::Observer& observer,
    const almanac::Period& period);

}  // namespace horizontab::period
