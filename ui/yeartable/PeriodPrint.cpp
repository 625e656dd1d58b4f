#include "ui/yeartable/PeriodPrint.h"

#include "text/SunWords.h"
#include "period/PeriodTableModel.h"
#include "ui/chart/ChartExport.h"
#include "ui/chart/ChartStyle.h"
#include "ui/yeartable/PeriodPrintLayout.h"
#include "ui/yeartable/RowMarkStyle.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <numeric>
#include <vector>

namespace horizontab::yeartable {

using period::PeriodTableModel;
using period::kMoonColumnsBit;

namespace {

// Page lettering in points: the painter is scaled so that one unit is one point.
constexpr double kTitlePt = 13;
constexpr double kPlacePt = 9.5;
constexpr double kDefinitionPt = 7;

const QColor kInk = chart::kInk;
const QColor kRule{150, 150, 160};

QFont pageFont(double pt, bool bold = false)
{
    return chart::chartFont(pt, bold);
}

struct Month {
    QString period;         // 2024年3月
    std::vector<int> rows;  // model rows
};

// The model's rows month by month, in order.
std::vector<Month> monthsOf(const PeriodTableModel& model)
{
    std::vector<Month> months;
    const auto& rows = model.table().rows;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const almanac::CivilDate& date = rows[static_cast<std::size_t>(row)].day.date;
        if (months.empty() || rows[static_cast<std::size_t>(months.back().rows.front())].day.date.month != date.month) {
            months.push_back({QStringLiteral("%1年%2月").arg(date.year).arg(date.month), {}});
        }
        months.back().rows.push_back(row);
    }
    return months;
}

// The page's printable area in points, with the painter scaled to points.
QRectF beginPointSpace(QPainter& painter, QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    const QRectF points = layout.paintRect(QPageLayout::Point);
    const double scale = printer.resolution() / 72.0;
    painter.resetTransform();
    painter.scale(scale, scale);
    return QRectF(QPointF(0, 0), points.size());
}

constexpr int kParagraphFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

// The height wrapped text takes at a width; measured alike for the page's plan and its painting.
double paragraphHeight(const QString& text, const QFont& font, double width)
{
    return QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 1e6), kParagraphFlags, text).height();
}

// Draws wrapped text from the top of `area` and returns the height it took.
double drawParagraph(QPainter& painter, const QRectF& area, const QString& text, const QFont& font)
{
    painter.setFont(font);
    painter.drawText(area, kParagraphFlags, text);
    return paragraphHeight(text, font, area.width());
}

// "3 / 13" centred at the foot of the page.
void drawPageNumber(QPainter& painter, const QRectF& area, int pageNumber, int pageCount)
{
    painter.setFont(pageFont(kDefinitionPt + 1));
    painter.setPen(kInk);
    painter.drawText(QRectF(area.left(), area.bottom() - kPrintFooterHeight, area.width(), kPrintFooterHeight),
        Qt::AlignCenter, QStringLiteral("%1 / %2").arg(pageNumber).arg(pageCount));
}

// The definitions under the heading of a page with the given rows.
QStringList definitionsOf(const PeriodTableModel& model, const std::vector<int>& rows)
{
    QStringList definitions = periodDefinitions();
    if (model.optionalColumns().test(kMoonColumnsBit)) {
        definitions << moonDefinition();
    }
    if (const QString warning = text::deltaTWarning(model.table().period.year); !warning.isEmpty()) {
        definitions.prepend(warning);
    }
    const bool anyOutsideYears = std::any_of(
        rows.begin(), rows.end(), [&](int row) { return model.marksOf(row) & PeriodTableModel::OutsideYearsMark; });
    if (anyOutsideYears) {
        definitions << text::outsideYearsFootnote();
    }
    return definitions;
}

constexpr double kTitleHeight = kTitlePt * 1.7;
constexpr double kPlaceGap = 4;
constexpr double kTableGap = 8;

// Where the table starts below the head of a page of `width` points.
double tableTop(const PeriodPrintHeading& heading, const QStringList& definitions, double width)
{
    double y = kTitleHeight + paragraphHeight(heading.placeLine, pageFont(kPlacePt), width) + kPlaceGap;
    for (const QString& line : definitions) {
        y += paragraphHeight(line, pageFont(kDefinitionPt), width);
    }
    return y + kTableGap;
}

// The title, the place and the definitions at the head of a table page; returns where the
// table starts.
double paintPageHead(QPainter& painter, const QRectF& area, const QStringList& definitions, const QString& period,
    const PeriodPrintHeading& heading)
{
    painter.setPen(kInk);
    double y = area.top();
    painter.setFont(pageFont(kTitlePt, true));
    painter.drawText(QRectF(area.left(), y, area.width(), kTitlePt * 1.6), Qt::AlignLeft | Qt::AlignVCenter,
        heading.title + QStringLiteral("　") + period);
    y += kTitleHeight;
    y += drawParagraph(painter, QRectF(area.left(), y, area.width(), area.height()), heading.placeLine, pageFont(kPlacePt));
    y += kPlaceGap;
    for (const QString& line : definitions) {
        y += drawParagraph(painter, QRectF(area.left(), y, area.width(), area.height()), line, pageFont(kDefinitionPt));
    }
    return y + kTableGap;
}

struct RowStyle {
    QColor background;
    bool bold = false;
    bool header = false;
};

void drawTableRow(QPainter& painter, const PeriodTableModel& model, const PrintedColumns& part, double pt,
    const QPointF& topLeft, double height, const QStringList& cells, const RowStyle& style)
{
    const double width = part.width();
    if (style.background.isValid()) {
        painter.fillRect(QRectF(topLeft.x(), topLeft.y(), width, height), style.background);
    }
    painter.setFont(pageFont(pt, style.bold));
    painter.setPen(kInk);
    double x = topLeft.x();
    for (std::size_t i = 0; i < part.columns.size(); ++i) {
        const double w = part.widths[i];
        const double pad = kPrintedCellPadding * pt;
        const QRectF cell(x + pad, topLeft.y(), w - 2 * pad, height);
        const QString& text = cells[static_cast<qsizetype>(i)];
        if (style.header) {
            painter.drawText(cell, Qt::AlignCenter, printedHeader(text, cell.width(), pt));
        } else {
            const auto align = model.data(model.index(0, part.columns[i]), Qt::TextAlignmentRole).value<Qt::Alignment>();
            painter.drawText(cell, static_cast<int>(align | Qt::AlignVCenter), text);
        }
        x += w;
    }
    painter.setPen(QPen(kRule, style.header ? 0.8 : 0.3));
    painter.drawLine(QPointF(topLeft.x(), topLeft.y() + height), QPointF(topLeft.x() + width, topLeft.y() + height));
}

void drawTable(QPainter& painter, const PeriodTableModel& model, const Month& month, const PrintedColumns& part,
    double pt, const QRectF& room)
{
    const double headerHeight = printedHeaderHeight(pt);
    const double rowHeight = std::min(printedLineHeight(pt) * 1.7,
        (room.height() - headerHeight) / static_cast<double>(std::max<std::size_t>(month.rows.size(), 1)));
    QStringList headers;
    for (int c : part.columns) {
        headers << model.headerData(c, Qt::Horizontal).toString();
    }
    QPointF at = room.topLeft();
    painter.setPen(QPen(kRule, 0.8));
    painter.drawLine(at, QPointF(at.x() + part.width(), at.y()));
    drawTableRow(painter, model, part, pt, at, headerHeight, headers, {QColor(236, 236, 240), true, true});
    at.ry() += headerHeight;
    for (int row : month.rows) {
        QStringList cells;
        for (int c : part.columns) {
            cells << model.data(model.index(row, c)).toString();
        }
        const int marks = model.marksOf(row);
        drawTableRow(painter, model, part, pt, at, rowHeight, cells,
            {rowMarkBackground(marks & ~PeriodTableModel::TodayMark), (marks & PeriodTableModel::SolarTermMark) != 0, false});
        at.ry() += rowHeight;
    }
}

void paintTablePage(QPainter& painter, const QRectF& area, const PeriodTableModel& model, const Month& month,
    const PrintedTableLayout& layout, std::size_t part, const PeriodPrintHeading& heading)
{
    const double top = paintPageHead(painter, area, definitionsOf(model, month.rows), month.period, heading);
    drawTable(painter, model, month, layout.parts[part], layout.pt,
        QRectF(QPointF(area.left(), top), QPointF(area.right(), area.bottom() - kPrintFooterHeight)));
}

}  // namespace

QStringList periodDefinitions()
{
    return {
        QStringLiteral("時刻はすべて日本標準時、秒は切り捨て。日の出・日の入りは太陽の上縁が見かけの地平線に接する時刻"
                       "（大気差と、標高による地平線の伏角を含む）。方位は北から東回りの角度。"),
        QStringLiteral("南中は太陽の時角が0になる時刻、高度はそのときの太陽中心の高度（大気差なし）。"
                       "薄明・明六ツ・暮六ツは太陽中心の高度が −18°・−12°・−6°・−7°21′40″ を越える時刻。"),
        QStringLiteral("節気は太陽の視黄経が15°の倍数に達する二十四節気で、時刻は分に丸めたもの。"
                       "値はすべて IAU の標準モデル（SOFA）による。"),
    };
}

QString moonDefinition()
{
    return QStringLiteral("月の出・月の入りは月の上縁が見かけの地平線に接する時刻、月齢は12時の値（直前の朔からの日数）、"
                          "月相は朔・上弦・望・下弦で、月の時刻は分に丸めたもの。");
}

PrintedTableLayout printedTableLayout(const PeriodTableModel& model, const PeriodPrintHeading& heading)
{
    std::vector<int> allRows(static_cast<std::size_t>(model.rowCount()));
    std::iota(allRows.begin(), allRows.end(), 0);
    // Every page's head as tall as the tallest: the one whose rows need every footnote.
    const QStringList definitions = definitionsOf(model, allRows);
    std::size_t rowsPerPage = 0;
    for (const Month& month : monthsOf(model)) {
        rowsPerPage = std::max(rowsPerPage, month.rows.size());
    }
    return fitPrintedTable(model, static_cast<int>(rowsPerPage),
        [&](double width) { return tableTop(heading, definitions, width); });
}

bool printPeriod(QPrinter& printer, const PeriodTableModel& model, const PeriodPrintHeading& heading, const ChartSheet& chart)
{
    const std::vector<Month> months = monthsOf(model);
    const PrintedTableLayout layout = printedTableLayout(model, heading);
    const int pageCount = static_cast<int>(months.size() * layout.parts.size()) + 1;
    printer.setDocName(heading.title);
    printer.setPageLayout(periodPrintPage(layout.orientation));
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    int pageNumber = 0;
    for (const Month& month : months) {
        for (std::size_t part = 0; part < layout.parts.size(); ++part) {
            if (pageNumber++ > 0) {
                printer.newPage();
            }
            const QRectF area = beginPointSpace(painter, printer);
            paintTablePage(painter, area, model, month, layout, part, heading);
            drawPageNumber(painter, area, pageNumber, pageCount);
        }
    }

    // The chart lies across its page.
    printer.setPageOrientation(QPageLayout::Landscape);
    if (pageNumber > 0) {
        printer.newPage();
    }
    const QRectF area = beginPointSpace(painter, printer);
    paintSheetFitted(painter, area.adjusted(0, 0, 0, -kPrintFooterHeight), chart);
    drawPageNumber(painter, area, pageCount, pageCount);
    return painter.end() && printer.printerState() != QPrinter::Error;
}

}  // namespace horizontab::yeartable
