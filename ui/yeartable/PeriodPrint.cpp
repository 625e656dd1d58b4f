#include "ui/yeartable/PeriodPrint.h"

#include "text/SunWords.h"
#include "period/PeriodTableModel.h"
#include "ui/chart/ChartExport.h"
#include "ui/chart/ChartStyle.h"
#include "ui/yeartable/RowMarkStyle.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <numeric>
#include <vector>

namespace horizontab::period {

namespace {

// Page lettering in points: the painter is scaled so that one unit is one point.
constexpr double kTitlePt = 13;
constexpr double kPlacePt = 9.5;
constexpr double kDefinitionPt = 7;
constexpr double kTablePt = 8;
constexpr double kSmallestTablePt = 4;
constexpr double kCellPadding = 0.35;  // of the type size, on either side
constexpr double kFooterHeight = 18;
constexpr double kMarginMm = 12;

const QColor kInk = chart::kInk;
const QColor kRule{150, 150, 160};

QFont pageFont(double pt, bool bold = false)
{
    return chart::chartFont(pt, bold);
}

struct Page {
    QString period;         // 2024年3月
    std::vector<int> rows;  // model rows
};

// One page for each month of the model's rows, in order.
std::vector<Page> pagesOf(const PeriodTableModel& model)
{
    std::vector<Page> pages;
    const auto& rows = model.table().rows;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const almanac::CivilDate& date = rows[static_cast<std::size_t>(row)].day.date;
        if (pages.empty() || rows[static_cast<std::size_t>(pages.back().rows.front())].day.date.month != date.month) {
            pages.push_back({QStringLiteral("%1年%2月").arg(date.year).arg(date.month), {}});
        }
        pages.back().rows.push_back(row);
    }
    return pages;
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

// Draws wrapped text from the top of `area` and returns the height it took.
double drawParagraph(QPainter& painter, const QRectF& area, const QString& text, const QFont& font)
{
    painter.setFont(font);
    const QRectF used = painter.boundingRect(area, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    painter.drawText(area, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    return used.height();
}

// "3 / 13" centred at the foot of the page.
void drawPageNumber(QPainter& painter, const QRectF& area, int pageNumber, int pageCount)
{
    painter.setFont(pageFont(kDefinitionPt + 1));
    painter.setPen(kInk);
    painter.drawText(QRectF(area.left(), area.bottom() - kFooterHeight, area.width(), kFooterHeight), Qt::AlignCenter,
        QStringLiteral("%1 / %2").arg(pageNumber).arg(pageCount));
}

// The title, the place and the definitions at the head of a table page; returns where the
// table starts.
double paintPageHead(QPainter& painter, const QRectF& area, const PeriodTableModel& model, const Page& page,
    const PeriodPrintHeading& heading)
{
    painter.setPen(kInk);
    double y = area.top();
    painter.setFont(pageFont(kTitlePt, true));
    painter.drawText(QRectF(area.left(), y, area.width(), kTitlePt * 1.6), Qt::AlignLeft | Qt::AlignVCenter,
        heading.title + QStringLiteral("　") + page.period);
    y += kTitlePt * 1.7;
    y += drawParagraph(painter, QRectF(area.left(), y, area.width(), area.height()), heading.placeLine, pageFont(kPlacePt));
    y += 4;
    QStringList definitions = periodDefinitions();
    if (model.optionalColumns().test(kMoonColumnsBit)) {
        definitions << moonDefinition();
    }
    if (const QString warning = text::deltaTWarning(model.table().period.year); !warning.isEmpty()) {
        definitions.prepend(warning);
    }
    const bool anyOutsideYears = std::any_of(page.rows.begin(), page.rows.end(),
        [&](int row) { return model.marksOf(row) & PeriodTableModel::OutsideYearsMark; });
    if (anyOutsideYears) {
        definitions << text::outsideYearsFootnote();
    }
    for (const QString& line : definitions) {
        y += drawParagraph(painter, QRectF(area.left(), y, area.width(), area.height()), line, pageFont(kDefinitionPt));
    }
    return y + 8;
}

// The table's type size, column widths and row heights for the room it has.
struct TableMeasure {
    double pt = kTablePt;
    std::vector<double> widths;
    double width = 0;
    double headerHeight = 0;
    double rowHeight = 0;
};

double sum(const std::vector<double>& widths)
{
    return std::accumulate(widths.begin(), widths.end(), 0.0);
}

// Columns as wide as their widest cell, headers wrapping onto a second line.
std::vector<double> columnWidths(const PeriodTableModel& model, const Page& page, double pt)
{
    const QFontMetricsF bold(pageFont(pt, true));
    std::vector<double> widths(static_cast<std::size_t>(model.columnCount()), 0);
    for (int c = 0; c < model.columnCount(); ++c) {
        const QString header = model.headerData(c, Qt::Horizontal).toString();
        // A short header stays on one line.
        double w = header.size() <= 3 ? bold.horizontalAdvance(header)
                                      : std::max(bold.horizontalAdvance(header.left((header.size() + 1) / 2)),
                                          bold.horizontalAdvance(header.mid((header.size() + 1) / 2)));
        for (int row : page.rows) {
            w = std::max(w, bold.horizontalAdvance(model.data(model.index(row, c)).toString()));
        }
        widths[static_cast<std::size_t>(c)] = w + 2 * kCellPadding * pt;
    }
    return widths;
}

// With many columns the whole table shrinks its type to fit the page's width; spare width
// goes to the columns evenly, so that the table spans the page.
TableMeasure measureTable(const PeriodTableModel& model, const Page& page, const QSizeF& room)
{
    TableMeasure m;
    m.widths = columnWidths(model, page, m.pt);
    while (sum(m.widths) > room.width() && m.pt > kSmallestTablePt) {
        m.pt = std::max(kSmallestTablePt, m.pt * std::min(0.97, room.width() / sum(m.widths)));
        m.widths = columnWidths(model, page, m.pt);
    }
    const double spare = std::max(0.0, room.width() - sum(m.widths)) / model.columnCount();
    for (double& w : m.widths) {
        w += std::min(spare, 2 * kCellPadding * m.pt);
    }
    m.width = sum(m.widths);
    const double lineHeight = QFontMetricsF(pageFont(m.pt, true)).height();
    m.headerHeight = 2 * lineHeight + 4;
    m.rowHeight = std::min(lineHeight * 1.7,
        (room.height() - m.headerHeight) / static_cast<double>(std::max<std::size_t>(page.rows.size(), 1)));
    return m;
}

struct RowStyle {
    QColor background;
    bool bold = false;
    bool header = false;
};

void drawTableRow(QPainter& painter, const PeriodTableModel& model, const TableMeasure& m, const QPointF& topLeft,
    double height, const QStringList& cells, const RowStyle& style)
{
    if (style.background.isValid()) {
        painter.fillRect(QRectF(topLeft.x(), topLeft.y(), m.width, height), style.background);
    }
    painter.setFont(pageFont(m.pt, style.bold));
    painter.setPen(kInk);
    double x = topLeft.x();
    for (int c = 0; c < model.columnCount(); ++c) {
        const double w = m.widths[static_cast<std::size_t>(c)];
        const Qt::Alignment align = style.header
            ? Qt::Alignment(Qt::AlignCenter | Qt::TextWrapAnywhere)
            : model.data(model.index(0, c), Qt::TextAlignmentRole).value<Qt::Alignment>() | Qt::AlignVCenter;
        const double pad = kCellPadding * m.pt;
        painter.drawText(QRectF(x + pad, topLeft.y(), w - 2 * pad, height), static_cast<int>(align), cells[c]);
        x += w;
    }
    painter.setPen(QPen(kRule, style.header ? 0.8 : 0.3));
    painter.drawLine(QPointF(topLeft.x(), topLeft.y() + height), QPointF(topLeft.x() + m.width, topLeft.y() + height));
}

void drawTable(QPainter& painter, const PeriodTableModel& model, const Page& page, const TableMeasure& m, QPointF at)
{
    QStringList headers;
    for (int c = 0; c < model.columnCount(); ++c) {
        headers << model.headerData(c, Qt::Horizontal).toString();
    }
    painter.setPen(QPen(kRule, 0.8));
    painter.drawLine(at, QPointF(at.x() + m.width, at.y()));
    drawTableRow(painter, model, m, at, m.headerHeight, headers, {QColor(236, 236, 240), true, true});
    at.ry() += m.headerHeight;
    for (int row : page.rows) {
        QStringList cells;
        for (int c = 0; c < model.columnCount(); ++c) {
            cells << model.data(model.index(row, c)).toString();
        }
        const int marks = model.marksOf(row);
        drawTableRow(painter, model, m, at, m.rowHeight, cells,
            {rowMarkBackground(marks & ~PeriodTableModel::TodayMark), (marks & PeriodTableModel::SolarTermMark) != 0, false});
        at.ry() += m.rowHeight;
    }
}

void paintTablePage(QPainter& painter, const QRectF& area, const PeriodTableModel& model, const Page& page,
    const PeriodPrintHeading& heading, int pageNumber, int pageCount)
{
    const double top = paintPageHead(painter, area, model, page, heading);
    const TableMeasure measure = measureTable(model, page, QSizeF(area.width(), area.bottom() - kFooterHeight - top));
    drawTable(painter, model, page, measure, QPointF(area.left(), top));
    drawPageNumber(painter, area, pageNumber, pageCount);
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

bool printPeriod(QPrinter& printer, const PeriodTableModel& model, const PeriodPrintHeading& heading, const ChartSheet& chart)
{
    const std::vector<Page> pages = pagesOf(model);
    const int pageCount = static_cast<int>(pages.size()) + 1;
    printer.setDocName(heading.title);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
        QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter));
    QPainter painter;
    if (!painter.begin(&printer)) {
        return false;
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            printer.newPage();
        }
        const QRectF area = beginPointSpace(painter, printer);
        paintTablePage(painter, area, model, pages[i], heading, static_cast<int>(i) + 1, pageCount);
    }

    // The chart lies across its page.
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!pages.empty()) {
        printer.newPage();
    }
    const QRectF area = beginPointSpace(painter, printer);
    paintSheetFitted(painter, area.adjusted(0, 0, 0, -kFooterHeight), chart);
    drawPageNumber(painter, area, pageCount, pageCount);
    return painter.end() && printer.printerState() != QPrinter::Error;
}

}  // namespace horizontab::period
