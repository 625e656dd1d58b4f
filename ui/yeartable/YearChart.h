#pragma once

#include "almanac/PeriodTable.h"
#include "ui/chart/ChartLegend.h"
#include "ui/chart/ChartStyle.h"

#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class QPainter;

namespace horizontab::yeartable {

// What the year chart shows: a whole year's table, its heading, today and the day the
// pointer rests on.
struct YearChartContent {
    const almanac::PeriodTable* year = nullptr;  // the rows of 1 January to 31 December
    QString heading;
    std::optional<almanac::CivilDate> today;
    int highlightedRow = -1;  // the read-out of this row, or none
    chart::ChartPalette palette = chart::kScreenPalette;
};

// The size the chart is designed for; it draws at any size, lettering keeps its pixel size.
inline constexpr QSizeF kYearChartSize{1100, 720};

// Where the parts of the chart lie within `area`.
struct YearChartLayout {
    QRectF area;
    QRectF plot;       // January to December across, 0 h (top) to 24 h JST down
    double dayWidth = 0;
    int dayCount = 0;
    double xOfDay(int row) const { return plot.left() + row * dayWidth; }
    double yOfHour(double hours) const { return plot.top() + hours / 24 * plot.height(); }
    // The row under x, or -1 outside the plot.
    int rowAt(double x) const;
};
YearChartLayout yearChartLayout(const QRectF& area, int dayCount);

// A 朔 (a filled disc) or 望 (an open ring) along the plot's top edge, at its minute on its day.
struct MoonPhaseMark {
    QPointF centre;
    bool newMoon = false;
};
inline constexpr double kMoonMarkRadius = 4.5;
std::vector<MoonPhaseMark> yearChartMoonMarks(const YearChartLayout& layout, const YearChartContent& content);

// The legend's entries, in the order they are set, in the content's palette; 今日 only when
// the chart's year holds today, as its line is drawn only then.
std::vector<chart::LegendEntry> yearChartLegend(const YearChartContent& content);

// Draws the chart inside `area` and nowhere else: on a widget, an image, SVG, PDF or paper.
// January to December on x with month ticks, JST 0 to 24 h on y; night and the three
// twilights as bands, sunrise, transit and sunset as curves, the 24 solar terms as ticks
// along the top, 朔 and 望 just inside it, today as a line, and the read-out of the highlighted row.
void paintYearChart(QPainter& painter, const QRectF& area, const YearChartContent& content);

// The read-out lines of one row: date and solar term, sunrise, transit, sunset, day length.
QStringList yearChartReadOut(const almanac::PeriodRow& row);

// The chart on screen; the pointer's date gets its read-out.
class YearChartWidget : public QWidget {
    Q_OBJECT
public:
    explicit YearChartWidget(QWidget* parent = nullptr);

    // The table must outlive the widget or be replaced before it goes.
    void setYear(const almanac::PeriodTable* year, const QString& heading);
    void setToday(std::optional<almanac::CivilDate> today);
    void setChartPalette(const chart::ChartPalette& palette);
    int highlightedRow() const { return content_.highlightedRow; }
    const YearChartContent& content() const { return content_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    YearChartContent content_;
};

}  // namespace horizontab::yeartable
