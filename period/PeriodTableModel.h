#pragma once

#include "almanac/PeriodTable.h"
#include "period/PeriodColumns.h"

#include <QAbstractTableModel>

#include <optional>
#include <vector>

namespace horizontab::period {

// The period table as Qt's views, the CSV writer and the printout read it: one row per date,
// the columns of periodColumns(). It needs only QtCore, so the command line can use it
// without a display; how the marks look is the window's business.
class PeriodTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        RowMarksRole = Qt::UserRole + 1,  // int, RowMark flags of the row
    };
    enum RowMark {
        TodayMark = 1,
        SolarTermMark = 2,
        MidnightSunMark = 4,
        PolarNightMark = 8,
        OutsideYearsMark = 32,  // a time of the row falls outside the years 1 to 9999 (範囲外)
    };

    explicit PeriodTableModel(QObject* parent = nullptr);

    void setTable(almanac::PeriodTable table);
    const almanac::PeriodTable& table() const { return table_; }

    void setOptionalColumns(OptionalColumns optional);
    OptionalColumns optionalColumns() const { return optional_; }
    const std::vector<PeriodColumn>& columns() const { return columns_; }

    // The date whose row is marked as today; none marks no row.
    void setToday(std::optional<almanac::CivilDate> today);

    // The row of a date, or -1.
    int rowOf(const almanac::CivilDate& date) const;
    int marksOf(int row) const;

    // The header and the rows of the CSV file, in the order of the columns.
    QStringList csvHeader() const;
    QStringList csvRecord(int row) const;

    // The given rows as shown, tab-separated with the header line first, each line ending
    // in a line feed: what the clipboard gets.
    QString tabSeparatedText(const QList<int>& rows) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    almanac::PeriodTable table_;
    OptionalColumns optional_;
    std::vector<PeriodColumn> columns_;
    std::optional<almanac::CivilDate> today_;
};

}  // namespace horizontab::period
