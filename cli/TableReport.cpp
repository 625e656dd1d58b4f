#include "cli/TableReport.h"

#include "cli/DayReport.h"
#include "cli/TextColumns.h"
#include "period/PeriodCells.h"
#include "period/PeriodCsv.h"
#include "period/PeriodTableModel.h"

#include <string>

namespace horizontab::cli {

QByteArray tableCsv(almanac::PeriodTable table)
{
    period::PeriodTableModel model;
    model.setOptionalColumns(period::kAllOptionalColumns);
    model.setTable(std::move(table));
    return period::periodCsv(model);
}

QString tableText(const Location& location, almanac::PeriodTable table)
{
    const almanac::Observer observer = table.observer;
    const almanac::Period shown = table.period;
    period::PeriodTableModel model;
    model.setTable(std::move(table));

    QList<QStringList> rows;
    QList<Align> align;
    QStringList header;
    for (int column = 0; column < model.columnCount(); ++column) {
        header << model.headerData(column, Qt::Horizontal).toString();
        const auto alignment = model.data(model.index(0, column), Qt::TextAlignmentRole).value<Qt::Alignment>();
        align << (alignment & Qt::AlignRight ? Align::Right : Align::Left);
    }
    rows << header;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column) {
            cells << model.data(model.index(row, column)).toString();
        }
        rows << cells;
    }

    QString text = period::placeLine(QString::fromStdString(location.placeName.value_or("")), observer) + '\n';
    text += shown.month ? QStringLiteral("%1年%2月\n").arg(shown.year).arg(*shown.month)
                         : QStringLiteral("%1年\n").arg(shown.year);
    const QString deltaT = period::deltaTWarning(shown.year);
    if (!deltaT.isEmpty()) {
        text += deltaT + '\n';
    }
    text += '\n' + alignedColumns(rows, align);
    return text;
}

Json tableJson(const Location& location, const almanac::PeriodTable& table)
{
    Json days = Json::array();
    for (const almanac::PeriodRow& row : table.rows) {
        Json day = dayJson(location, row.day, nullptr);
        // A list, for the moon's phases to join; at most one term falls on a day.
        Json terms = Json::array();
        if (row.term) {
            Json term = Json::object();
            term.add("name", Json::string(std::string(row.term->name)))
                .add("time", Json::string(QStringLiteral("%1T%2+09:00")
                                              .arg(period::isoDate(row.term->date), period::termTime(*row.term))
                                              .toStdString()));
            terms.push(std::move(term));
        }
        day.add("solar_terms", std::move(terms));
        days.push(std::move(day));
    }
    return days;
}

}  // namespace horizontab::cli
