/*
 * Turns a period table into the three forms `table` writes: CSV, aligned text and JSON. The CSV
 * and text paths hand the table to a PeriodTableModel and read back its cells, headers, alignment
 * and row marks, so their columns and wording are the model's; CSV asks for every optional column,
 * text only for the moon columns. The JSON path reads the table's rows directly and builds each
 * day from dayJson, adding the solar term, the phase and the moon row.
 */
#include "cli/TableReport.h"

#include "cli/DayReport.h"
#include "cli/MoonReport.h"
#include "cli/TextColumns.h"
#include "period/PeriodCsv.h"
#include "period/PeriodTableModel.h"
#include "text/Formats.h"
#include "text/SunWords.h"

#include <string>

namespace horizontab::cli {

// Taken by value so the table can be moved into the model rather than copied.
QByteArray tableCsv(almanac::PeriodTable table)
{
    period::PeriodTableModel model;
    model.setOptionalColumns(period::kAllOptionalColumns);
    model.setTable(std::move(table));
    return period::periodCsv(model);
}

QString tableText(const Location& location, almanac::PeriodTable table)
{
    // Observer and period are kept before the table is moved into the model below, since they are
    // read afterwards for the heading.
    const almanac::Observer observer = table.observer;
    const almanac::Period shown = table.period;
    period::PeriodTableModel model;
    model.setOptionalColumns(period::OptionalColumns().set(period::kMoonColumnsBit));
    model.setTable(std::move(table));

    QList<QStringList> rows;
    QList<Align> align;
    QStringList header;
    for (int column = 0; column < model.columnCount(); ++column) {
        header << model.headerData(column, Qt::Horizontal).toString();
        // Each column's alignment is read from its cell in the first row; anything not
        // right-aligned is written left-aligned.
        const auto alignment = model.data(model.index(0, column), Qt::TextAlignmentRole).value<Qt::Alignment>();
        align << (alignment & Qt::AlignRight ? Align::Right : Align::Left);
    }
    // The header is the first row, so alignedColumns sizes each column to fit its header too.
    rows << header;
    int marks = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column) {
            // The missing-value mark is drawn one column wide or two, as the terminal's user set
            // it; an empty cell lines up either way.
            const QString cell = model.data(model.index(row, column)).toString();
            cells << (cell == text::kNoValue ? QString() : cell);
        }
        rows << cells;
        // Marks are OR-ed over all rows, so the footnote appears once if any row carries
        // OutsideYearsMark.
        marks |= model.marksOf(row);
    }

    QString out = text::placeLine(QString::fromStdString(location.placeName.value_or("")), observer) + '\n';
    // A month-long table is headed like "2024年3月", a year-long one like "2024年".
    out += shown.month ? QStringLiteral("%1年%2月\n").arg(shown.year).arg(*shown.month)
                         : QStringLiteral("%1年\n").arg(shown.year);
    const QString deltaT = text::deltaTWarning(shown.year);
    if (!deltaT.isEmpty()) {
        out += deltaT + '\n';
    }
    // A blank line separates the heading lines from the columns.
    out += '\n' + alignedColumns(rows, align);
    if (marks & period::PeriodTableModel::OutsideYearsMark) {
        out += '\n' + text::outsideYearsFootnote() + '\n';
    }
    return out;
}

Json tableJson(const Location& location, const almanac::PeriodTable& table)
{
    Json days = Json::array();
    for (const almanac::PeriodRow& row : table.rows) {
        const almanac::MoonPeriodRow& moonRow = row.moon;
        Json day = dayJson(location, row.day, nullptr);
        // A list, for the moon's phases to join; at most one term falls on a day.
        Json terms = Json::array();
        if (row.term) {
            Json term = Json::object();
            term.add("name", Json::string(std::string(row.term->name)))
                .add("time", Json::string(QStringLiteral("%1T%2+09:00")
                                              .arg(text::isoDate(row.term->date), text::termTime(*row.term))
                                              .toStdString()));
            terms.push(std::move(term));
        }
        day.add("solar_terms", std::move(terms));
        // Likewise at most one phase, on the date of its rounded minute.
        std::vector<almanac::PhaseMoment> phases;
        if (moonRow.phase) {
            phases.push_back(*moonRow.phase);
        }
        day.add("phases", phasesJson(phases)).add("moon", moonRowJson(moonRow));
        days.push(std::move(day));
    }
    return days;
}

}  // namespace horizontab::cli
