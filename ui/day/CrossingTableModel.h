#pragma once

#include "almanac/SunDay.h"

#include <QAbstractTableModel>

namespace horizontab::day {

// The six altitude crossings of the day: one row each (天文薄明 … ゴールデンアワー), with the
// altitude and the morning (rising) and evening (setting) times.
class CrossingTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Name, Altitude, Morning, Evening, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;
    void setDay(const almanac::SunDay& day);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString timeText(const std::optional<double>& hours, almanac::NoCrossing reason) const;

    std::optional<almanac::SunDay> day_;
};

}  // namespace horizontab::day
