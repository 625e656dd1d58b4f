/*
 * Serves the day's crossings to a Qt view as a flat table, one row per entry of the day's
 * crossings list, with its text built by the text helpers. setDay swaps the whole day inside a
 * model reset, so views reread every row.
 */
#include "ui/day/CrossingTableModel.h"

#include "text/Formats.h"
#include "text/SunWords.h"

namespace horizontab::day {

void CrossingTableModel::setDay(const almanac::SunDay& day)
{
    beginResetModel();
    day_ = day;
    endResetModel();
}

int CrossingTableModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: child indexes have no rows, and nothing shows until setDay has been called.
    return parent.isValid() || !day_ ? 0 : static_cast<int>(day_->crossings.size());
}

int CrossingTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString CrossingTableModel::timeText(const std::optional<double>& hours, almanac::NoCrossing reason) const
{
    // When there is no time for the crossing, the cell shows the text for the given reason
    // instead.
    return hours ? text::clockKanjiHms(day_->date, *hours) : text::noCrossingText(reason);
}

QVariant CrossingTableModel::data(const QModelIndex& index, int role) const
{
    if (!day_ || !index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const almanac::Crossing& crossing = day_->crossings[static_cast<std::size_t>(index.row())];
    if (role == Qt::TextAlignmentRole) {
        // Names sit on the left; numbers and times sit on the right.
        return index.column() == Name ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (index.column()) {
    case Name: return text::crossingName(static_cast<std::size_t>(index.row()));
    case Altitude: return text::degreesSign(crossing.altitude);
    case Morning: return timeText(crossing.rising, crossing.risingReason);
    case Evening: return timeText(crossing.setting, crossing.settingReason);
    default: return {};
    }
}

QVariant CrossingTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    // The name column's header is left blank.
    static const char* const headers[] = {"", "太陽の高度", "朝", "夕"};
    return section >= 0 && section < ColumnCount ? QVariant(QString::fromUtf8(headers[section])) : QVariant();
}

}  // namespace horizontab::day
