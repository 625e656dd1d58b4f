#include "cli/TableReport.h"

#include "cli/DayReport.h"
#include "cli/MoonReport.h"
#include "cli/TextColumns.h"
#include "period/FullSearchNote.h"
#include "period/MoonCells.h"
#include "period/PeriodCells.h"
#include "period/PeriodCsv.h"
#include "period/PeriodTableModel.h"

namespace horizontab::cli {

QByteArray tableCsv(almanac::PeriodTable table)
{
    period::PeriodTableModel model;
    model.setOptionalColumns(period::kAllOptionalColumns);
    model.setTable(std::move(table));
    return period::periodCsv(model);
}

QString tableText(const Location& location, almanac::PeriodTable table, const almanac::MoonPeriod& moon)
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
    header << QStringLiteral("月の出") << QStringLiteral("月の入り") << QStringLiteral("月齢") << QStringLiteral("月相");
    align << Align::Right << Align::Right << Align::Right << Align::Left;
    rows << header;
    bool fullSearch = false;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column) {
            cells << model.data(model.index(row, column)).toString();
        }
        const almanac::MoonPeriodRow& m = moon.rows.at(static_cast<std::size_t>(row));
        cells << (m.day.rise ? period::minuteText(m.day.date, m.day.rise->hours) : QStringLiteral("―"))
              << (m.day.set ? period::minuteText(m.day.date, m.day.set->hours) : QStringLiteral("―"))
              << period::moonAgeText(m.noonAgeDays) << (m.phase ? period::phaseCellText(*m.phase) : QString());
        rows << cells;
        fullSearch = fullSearch || (model.marksOf(row) & period::PeriodTableModel::FullSearchMark);
    }

    QString text = period::placeLine(QString::fromStdString(location.placeName.value_or("")), observer) + '\n';
    text += shown.month ? QStringLiteral("%1年%2月\n").arg(shown.year).arg(*shown.month)
                         : QStringLiteral("%1年\n").arg(shown.year);
    text += '\n' + alignedColumns(rows, align);
    if (fullSearch) {
        text += '\n' + period::fullSearchFootnote() + '\n';
    }
    return text;
}

Json tableJson(const Location& location, const almanac::PeriodTable& table, const almanac::MoonPeriod& moon)
{
    Json days = Json::array();
    Json terms = Json::array();
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const almanac::PeriodRow& row = table.rows[i];
        Json day = dayJson(location, row.day, nullptr);
        day.add("moon", moonRowJson(moon.rows.at(i)));
        days.push(std::move(day));
        if (row.term) {
            const almanac::JstMinute minute{row.term->date, row.term->hour, row.term->minute};
            Json term = Json::object();
            term.add("name", Json::string(std::string(row.term->name)))
                .add("time", Json::string(period::isoMinute(minute).toStdString()));
            terms.push(std::move(term));
        }
    }
    Json json = Json::object();
    json.add("days", std::move(days)).add("solar_terms", std::move(terms)).add("phases", phasesJson(moon.phases));
    return json;
}

}  // namespace horizontab::cli
