#include "ui/day/DayPage.h"

#include "text/SunWords.h"
#include "ui/chart/ChartStyle.h"
#include "ui/day/CrossingTableModel.h"
#include "ui/day/DaySheet.h"
#include "ui/day/DayValues.h"
#include "ui/day/MoonPanel.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <numeric>
#include <vector>

namespace horizontab::day {

namespace {

// Lettering in points. The values take the largest size their room allows, never below the
// notes' size.
constexpr int kValueSizes[] = {9, 8, 7};
constexpr int kNotePt = 7;
constexpr double kLineFactor = 1.45;  // a line's height, of the type size
constexpr double kCellGap = 0.9;      // between the cells of a line, of the type size
constexpr double kMinColumnGap = 14;
constexpr double kSheetGap = 8;
constexpr double kDiscSize = 34;

// Paper takes the light palette whatever the screen shows: the screen's night would print as
// a block of ink, a polar night's day as a page of it.
const chart::ChartPalette& kPagePalette = chart::kLightPalette;

// A small table of texts: its lines of cells, each column as wide as its widest cell.
struct Grid {
    std::vector<QStringList> lines;
    std::vector<Qt::Alignment> align;  // per column; left where none is given
    bool header = false;               // the first line heads the columns
    QString title;                     // above the lines, in bold
    double lastColumnWidth = 0;        // at least, where something is drawn under its cells
};

struct Column {
    std::vector<Grid> grids;
    bool moonDisc = false;  // the moon's disc in its grid's last column
};

// What the page says beneath the pictures.
struct PageValues {
    std::vector<Column> columns;
    QStringList notes;
    QString polar;  // the 白夜 or 極夜 sentence, at the values' size
};

Grid sunGrid(const ValueTexts& texts)
{
    Grid grid;
    grid.align = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight};
    for (const ValueRow& row : sunRows()) {
        const QString name = QString::fromUtf8(row.name);
        const QString caption = texts.value(name + QStringLiteral("Caption"), QString::fromUtf8(row.caption));
        grid.lines.push_back(row.secondName ? QStringList{caption, texts.value(name), QString::fromUtf8(row.secondCaption),
                                                  texts.value(QString::fromUtf8(row.secondName))}
                                            : QStringList{caption, texts.value(name)});
    }
    return grid;
}

Grid tintedHourGrid(const ValueTexts& texts)
{
    Grid grid;
    for (const TintedHourRow& hour : tintedHourRows()) {
        grid.lines.push_back({text::tintedHourName(hour.tint, hour.half), texts.value(QString::fromUtf8(hour.name))});
    }
    return grid;
}

// The window's own table, read through its model.
Grid crossingGrid(const almanac::SunDay& day)
{
    CrossingTableModel model;
    model.setDay(day);
    Grid grid;
    grid.header = true;
    QStringList header;
    for (int c = 0; c < model.columnCount(); ++c) {
        header << model.headerData(c, Qt::Horizontal).toString();
        grid.align.push_back(model.data(model.index(0, c), Qt::TextAlignmentRole).value<Qt::Alignment>()
            & Qt::AlignHorizontal_Mask);
    }
    grid.lines.push_back(header);
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model.columnCount(); ++c) {
            cells << model.data(model.index(r, c)).toString();
        }
        grid.lines.push_back(cells);
    }
    return grid;
}

Grid moonGrid(const ValueTexts& texts)
{
    Grid grid;
    grid.title = QStringLiteral("月");
    grid.align = {Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight};
    grid.lastColumnWidth = kDiscSize;
    for (const ValueRow& row : moonRows()) {
        QStringList cells{QString::fromUtf8(row.caption), texts.value(QString::fromUtf8(row.name))};
        if (row.secondName) {
            cells << texts.value(QString::fromUtf8(row.secondName));
        }
        grid.lines.push_back(cells);
    }
    return grid;
}

PageValues pageValues(const almanac::SunDay& day, const almanac::MoonDayAndPhases& moon)
{
    const ValueTexts sun = sunValueTexts(day);
    PageValues values;
    values.columns.push_back({{sunGrid(sun), tintedHourGrid(sun)}});
    values.columns.push_back({{crossingGrid(day)}});
    values.columns.push_back({{moonGrid(moonValueTexts(moon))}, true});
    values.polar = sun.value(QString::fromUtf8(kPolar));
    if (const QString skyNote = sun.value(QString::fromUtf8(kSkyNote)); !skyNote.isEmpty()) {
        values.notes << skyNote;
    }
    if (almanac::hasMomentOutsideYears(day)) {
        values.notes << text::outsideYearsFootnote();
    }
    values.notes << whyTransitsDiffer() << sunDefinitions() << moonNote();
    return values;
}

double lineHeight(int pt)
{
    return pt * kLineFactor;
}

std::vector<double> cellWidths(const Grid& grid, int pt)
{
    const QFontMetricsF metrics(chart::chartFont(pt));
    std::vector<double> widths;
    for (const QStringList& line : grid.lines) {
        widths.resize(std::max<std::size_t>(widths.size(), static_cast<std::size_t>(line.size())), 0);
        for (qsizetype c = 0; c < line.size(); ++c) {
            widths[static_cast<std::size_t>(c)] =
                std::max(widths[static_cast<std::size_t>(c)], metrics.horizontalAdvance(line[c]));
        }
    }
    if (!widths.empty()) {
        widths.back() = std::max(widths.back(), grid.lastColumnWidth);
    }
    return widths;
}

double gridWidth(const Grid& grid, int pt)
{
    const std::vector<double> widths = cellWidths(grid, pt);
    const double cells = std::accumulate(widths.begin(), widths.end(), 0.0);
    return cells + kCellGap * pt * static_cast<double>(std::max<std::size_t>(widths.size(), 1) - 1);
}

double gridHeight(const Grid& grid, int pt)
{
    const double lines = static_cast<double>(grid.lines.size()) + (grid.title.isEmpty() ? 0 : 1);
    return lines * lineHeight(pt);
}

double columnWidth(const Column& column, int pt)
{
    double width = 0;
    for (const Grid& grid : column.grids) {
        width = std::max(width, gridWidth(grid, pt));
    }
    return width;
}

double columnHeight(const Column& column, int pt)
{
    double height = 0;
    for (const Grid& grid : column.grids) {
        height += gridHeight(grid, pt) + lineHeight(pt) / 2;
    }
    return height;
}

double paragraphHeight(const QString& text, int pt, double width)
{
    return QFontMetricsF(chart::chartFont(pt))
        .boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap | Qt::AlignLeft, text)
        .height();
}

double notesHeight(const PageValues& values, int valuePt, double width)
{
    double height = values.polar.isEmpty() ? 0 : paragraphHeight(values.polar, valuePt, width) + 2;
    for (const QString& note : values.notes) {
        height += paragraphHeight(note, kNotePt, width) + 2;
    }
    return height;
}

// The largest type size at which the columns fit side by side and, with the notes, in the
// room's height; the smallest when none does.
int valueSize(const PageValues& values, const QSizeF& room)
{
    for (int pt : kValueSizes) {
        double width = kMinColumnGap * static_cast<double>(values.columns.size() - 1);
        double height = 0;
        for (const Column& column : values.columns) {
            width += columnWidth(column, pt);
            height = std::max(height, columnHeight(column, pt));
        }
        if (width <= room.width() && height + notesHeight(values, pt, room.width()) <= room.height()) {
            return pt;
        }
    }
    return kValueSizes[std::size(kValueSizes) - 1];
}

double drawParagraph(QPainter& painter, const QRectF& area, const QString& text, int pt)
{
    painter.setFont(chart::chartFont(pt));
    QRectF used;
    painter.drawText(area, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text, &used);
    return used.height();
}

// Draws the grid from the top left corner; returns its height.
double drawGrid(QPainter& painter, const QPointF& topLeft, const Grid& grid, int pt)
{
    const double line = lineHeight(pt);
    double y = topLeft.y();
    if (!grid.title.isEmpty()) {
        painter.setFont(chart::chartFont(pt, true));
        painter.drawText(QRectF(topLeft.x(), y, gridWidth(grid, pt), line), Qt::AlignLeft | Qt::AlignVCenter, grid.title);
        y += line;
    }
    const std::vector<double> widths = cellWidths(grid, pt);
    for (std::size_t l = 0; l < grid.lines.size(); ++l) {
        const bool heading = grid.header && l == 0;
        painter.setFont(chart::chartFont(pt, heading));
        double x = topLeft.x();
        for (qsizetype c = 0; c < grid.lines[l].size(); ++c) {
            const auto column = static_cast<std::size_t>(c);
            const Qt::Alignment align = column < grid.align.size() ? grid.align[column] : Qt::AlignLeft;
            painter.drawText(QRectF(x, y, widths[column], line), static_cast<int>(align | Qt::AlignVCenter), grid.lines[l][c]);
            x += widths[column] + kCellGap * pt;
        }
        y += line;
        if (heading) {
            painter.save();
            painter.setPen(QPen(kPagePalette.guide, 0.5));
            painter.drawLine(QPointF(topLeft.x(), y), QPointF(topLeft.x() + gridWidth(grid, pt), y));
            painter.restore();
        }
    }
    return y - topLeft.y();
}

void paintValues(QPainter& painter, const QRectF& area, const PageValues& values, const almanac::MoonDayAndPhases& moon,
    double latitude)
{
    const int pt = valueSize(values, area.size());
    double columnsWidth = 0;
    double columnsHeight = 0;
    for (const Column& column : values.columns) {
        columnsWidth += columnWidth(column, pt);
        columnsHeight = std::max(columnsHeight, columnHeight(column, pt));
    }
    // The columns spread over the page's width, the spare room between them.
    const double gap = values.columns.size() > 1
        ? std::max(kMinColumnGap, (area.width() - columnsWidth) / static_cast<double>(values.columns.size() - 1))
        : 0;
    double x = area.left();
    for (const Column& column : values.columns) {
        double y = area.top();
        for (const Grid& grid : column.grids) {
            y += drawGrid(painter, QPointF(x, y), grid, pt) + lineHeight(pt) / 2;
        }
        if (column.moonDisc) {
            // Beside 月齢, 輝面比 and 月相, under the azimuths, as the window shows it: below the
            // title's line and three lines of times.
            const Grid& grid = column.grids.front();
            const std::vector<double> widths = cellWidths(grid, pt);
            const double left = x + gridWidth(grid, pt) - widths.back();
            MoonPhaseDisc::paint(painter, QRectF(left, area.top() + 4 * lineHeight(pt), widths.back(), 3 * lineHeight(pt)),
                moon, latitude, kPagePalette);
        }
        x += columnWidth(column, pt) + gap;
    }
    // The polar day's sentence and the notes across the whole width, under the columns.
    double y = area.top() + columnsHeight;
    if (!values.polar.isEmpty()) {
        y += drawParagraph(painter, QRectF(area.left(), y, area.width(), area.bottom() - y), values.polar, pt) + 2;
    }
    painter.setPen(kPagePalette.note);  // the window's notes are grey too
    for (const QString& note : values.notes) {
        y += drawParagraph(painter, QRectF(area.left(), y, area.width(), area.bottom() - y), note, kNotePt) + 2;
    }
}

void paintDayPage(QPainter& painter, const QRectF& rect, const ChartSheet& sheet, const PageValues& values,
    const almanac::MoonDayAndPhases& moon, double latitude)
{
    painter.save();
    painter.fillRect(rect, kPagePalette.paper);
    // The pictures as wide as the page: their lettering keeps its size on paper.
    const double sheetHeight = rect.width() * sheet.size.height() / sheet.size.width();
    paintSheetFitted(painter, QRectF(rect.topLeft(), QSizeF(rect.width(), sheetHeight)), sheet);
    painter.setPen(kPagePalette.ink);
    paintValues(painter, rect.adjusted(0, sheetHeight + kSheetGap, 0, 0), values, moon, latitude);
    painter.restore();
}

}  // namespace

ChartSheet dayPage(const almanac::SunDay& day, const almanac::DaySamples& samples, const almanac::MoonDayAndPhases& moon,
    const QString& placeName, const SheetMoon& sheetMoon)
{
    const ChartSheet sheet = daySheet(day, samples, placeName, sheetMoon, kPagePalette);
    const PageValues values = pageValues(day, moon);
    const double latitude = day.observer.latitude;
    return ChartSheet{kPageSize, sheet.title, sheet.description,
        [sheet, values, moon, latitude](QPainter& painter, const QRectF& rect) {
            paintDayPage(painter, rect, sheet, values, moon, latitude);
        }};
}

}  // namespace horizontab::day
