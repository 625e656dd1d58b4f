#pragma once

#include <QPageLayout>
#include <QSizeF>
#include <QString>

#include <functional>
#include <vector>

namespace horizontab::period {
class PeriodTableModel;
}

namespace horizontab::yeartable {

// The printed table's type in points: as large as the page allows up to the first, never
// below the second.
inline constexpr double kPrintedTablePt = 8;
inline constexpr double kSmallestPrintedTablePt = 7;
// The room either side of a cell's text, as a share of the type size.
inline constexpr double kPrintedCellPadding = 0.35;
// The page number's strip at the foot of every page, in points.
inline constexpr double kPrintFooterHeight = 18;

// The printout's pages: A4 with the same margins either way round.
QPageLayout periodPrintPage(QPageLayout::Orientation orientation);
// Their printable area in points.
QSizeF periodPrintArea(QPageLayout::Orientation orientation);

// The columns one page of a month shows, 日付 first, with their widths in points.
struct PrintedColumns {
    std::vector<int> columns;  // of the model
    std::vector<double> widths;
    double width() const;
};

// How every month of the table goes on paper: on one page or, with more columns than a page
// holds, on a page for each part of them, 日付 leading each; all months alike.
struct PrintedTableLayout {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    double pt = kPrintedTablePt;
    std::vector<PrintedColumns> parts;
};

// The height of a line of the table's type, and of its header of two such lines.
double printedLineHeight(double pt);
double printedHeaderHeight(double pt);

// A header as it prints in a column whose text is `textWidth` points wide: on one line where
// it fits or is short, else on two, broken before its bracket or its 始め / 終わり or else at
// its middle.
QString printedHeader(const QString& header, double textWidth, double pt);

// The width a column's text needs at a type size, padding aside: its widest cell in any of
// the model's rows, and its header as printedHeader sets it. Every cell is measured in bold,
// as the solar terms' rows print.
double printedTextWidth(const period::PeriodTableModel& model, int column, double pt);

// Fewest pages a month first, then the largest type, then portrait: the layout whose table
// of `rowsPerPage` rows fits the page below `tableTop(width)`, the height a page's head takes
// at that width.
PrintedTableLayout fitPrintedTable(const period::PeriodTableModel& model, int rowsPerPage,
    const std::function<double(double width)>& tableTop);

}  // namespace horizontab::yeartable
