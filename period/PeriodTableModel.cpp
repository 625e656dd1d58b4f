/*
 * Presents a PeriodTable through Qt's model interface, one row per date and one column per entry
 * of periodColumns(optional_). Cell text, tooltips, alignment and row mark flags are worked out on
 * each request from the stored table. setTable and setOptionalColumns reset the whole model, while
 * setToday only signals the rows whose today mark changes. The CSV header, the CSV records and the
 * clipboard text all walk the same columns_, so they follow whichever optional columns are
 * currently chosen.
 */
#include "period/PeriodTableModel.h"

#include "period/PeriodCells.h"

#include <algorithm>

namespace horizontab::period {

namespace {

// Every kind except date, solar term, moon phase and notes counts as a time, and data()
// right-aligns it.
bool isTimeColumn(ColumnKind kind)
{
    return kind != ColumnKind::Date && kind != ColumnKind::SolarTerm && kind != ColumnKind::MoonPhase
        && kind != ColumnKind::Notes;
}

}  // namespace

PeriodTableModel::PeriodTableModel(QObject* parent)
    : QAbstractTableModel(parent), columns_(periodColumns(optional_))
{
}

void PeriodTableModel::setTable(almanac::PeriodTable table)
{
    // A reset rather than row signals, since the new table may have any number of rows.
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

void PeriodTableModel::setOptionalColumns(OptionalColumns optional)
{
    // An unchanged choice returns early, sparing every attached view a full reset.
    if (optional == optional_) {
        return;
    }
    beginResetModel();
    optional_ = optional;
    columns_ = periodColumns(optional_);
    endResetModel();
}

void PeriodTableModel::setToday(std::optional<almanac::CivilDate> today)
{
    // Both the old and the new today's rows are repainted, so the mark moves; a date missing from
    // the table gives -1 and is skipped.
    const int before = today_ ? rowOf(*today_) : -1;
    today_ = today;
    const int after = today_ ? rowOf(*today_) : -1;
    for (int row : {before, after}) {
        if (row >= 0) {
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        }
    }
}

int PeriodTableModel::rowOf(const almanac::CivilDate& date) const
{
    // A linear search that returns the first row with the date.
    const auto it = std::find_if(table_.rows.begin(), table_.rows.end(),
        [&](const almanac::PeriodRow& r) { return r.day.date == date; });
    return it == table_.rows.end() ? -1 : static_cast<int>(it - table_.rows.begin());
}

int PeriodTableModel::marksOf(int row) const
{
    // at() throws on a bad row, whereas data() checks bounds before reading.
    const almanac::PeriodRow& r = table_.rows.at(static_cast<std::size_t>(row));
    int marks = 0;
    if (today_ && r.day.date == *today_) {
        marks |= TodayMark;
    }
    if (r.term) {
        marks |= SolarTermMark;
    }
    // A day has one polar state, so at most one of these two marks is set.
    if (r.day.polar == almanac::PolarState::MidnightSun) {
        marks |= MidnightSunMark;
    } else if (r.day.polar == almanac::PolarState::PolarNight) {
        marks |= PolarNightMark;
    }
    if (almanac::hasMomentOutsideYears(r.day)) {
        marks |= OutsideYearsMark;
    }
    return marks;
}

QStringList PeriodTableModel::csvHeader() const
{
    QStringList header;
    for (const PeriodColumn& c : columns_) {
        header << csvHeaders(c);
    }
    return header;
}

QStringList PeriodTableModel::csvRecord(int row) const
{
    const almanac::PeriodRow& r = table_.rows.at(static_cast<std::size_t>(row));
    QStringList record;
    for (const PeriodColumn& c : columns_) {
        record << csvFields(r, c);
    }
    return record;
}

QString PeriodTableModel::tabSeparatedText(const QList<int>& rows) const
{
    // The CSV's fields: a spreadsheet gets dates with their year and a name for every column.
    QStringList lines{csvHeader().join(QLatin1Char('\t'))};
    for (int row : rows) {
        lines << csvRecord(row).join(QLatin1Char('\t'));
    }
    // For two rows this gives three lines (header, record, record), each ending in a line feed; an
    // empty list gives the header line alone.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

int PeriodTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(table_.rows.size());
}

int PeriodTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant PeriodTableModel::data(const QModelIndex& index, int role) const
{
    // Invalid or out-of-range indexes get an empty QVariant.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const almanac::PeriodRow& row = table_.rows[static_cast<std::size_t>(index.row())];
    const PeriodColumn& column = columns_[static_cast<std::size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return displayText(row, column);
    case Qt::ToolTipRole: {
        const QString tip = cellToolTip(row, column);
        // An empty tip becomes a null QVariant, so the view shows no tooltip.
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(
            (isTimeColumn(column.kind) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    case RowMarksRole:
        return marksOf(index.row());
    default:
        return {};
    }
}

QVariant PeriodTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and out-of-range sections fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const PeriodColumn& column = columns_[static_cast<std::size_t>(section)];
    switch (role) {
    case Qt::DisplayRole:
        return columnHeader(column);
    case Qt::ToolTipRole:
        return columnDefinition(column);
    default:
        return {};
    }
}

}  // namespace horizontab::period
