#pragma once

#include "almanac/MoonDay.h"
#include "almanac/SkyLight.h"
#include "almanac/SunDay.h"
#include "ui/chart/ChartLegend.h"

#include <QRectF>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QPainter;

namespace horizontab::day {

// What the altitude picture marks besides the day itself.
struct DayChartMarks {
    std::optional<double> nowHours;           // the current moment, when it lies in the day
    std::optional<almanac::SunPoint> hover;   // the read-out under the pointer
    std::vector<almanac::MoonPoint> moon;     // the moon's altitude, drawn when there are points
};

// Where the altitude picture puts things inside its rectangle: the plot with its two scales
// (hours JST across, altitude up), the title above and the axis labels and legend below.
class DayAltitudeGeometry {
public:
    // With the moon the altitude scale takes it in too, and the legend has its entry.
    DayAltitudeGeometry(const QRectF& rect, const almanac::SunDay& day, const almanac::DaySamples& samples,
        const std::vector<almanac::MoonPoint>& moon = {}, const chart::ChartPalette& palette = chart::kScreenPalette);

    QRectF plot() const { return plot_; }
    double x(double hours) const;
    double y(double altitude) const;
    double hoursAt(double x) const;
    double lowAltitude() const { return low_; }
    double highAltitude() const { return high_; }
    // Degrees between two labelled altitude lines.
    double altitudeStep() const { return step_; }
    double legendTop() const { return legendTop_; }
    // The bands of the sky's light, and the legend that names each of their colours once.
    const std::vector<almanac::LightSpan>& spans() const { return spans_; }
    const std::vector<chart::LegendEntry>& legend() const { return legend_; }
    const chart::ChartPalette& palette() const { return palette_; }

private:
    QRectF plot_;
    double dayStart_ = 0;
    double dayEnd_ = 24;
    double low_ = -90;
    double high_ = 90;
    double step_ = 30;
    double legendTop_ = 0;
    chart::ChartPalette palette_;
    std::vector<almanac::LightSpan> spans_;
    std::vector<chart::LegendEntry> legend_;
};

// The picture of the day's altitude: the place's day across in JST clock hours, the light of
// the sky behind it as bands (night, the three twilights, day; blue and golden hour tinted),
// the horizon, the sun's altitude, sunrise, transit and sunset marked and labelled, and the
// moon's altitude when the marks carry it, in the palette's colours. Draws only inside `rect`.
// Returns the boxes of the labels inside the plot, none over another.
std::vector<QRectF> paintDayAltitudeChart(QPainter& painter, const QRectF& rect, const almanac::SunDay& day,
    const almanac::DaySamples& samples, const DayChartMarks& marks = {},
    const chart::ChartPalette& palette = chart::kScreenPalette);

// "14時32分05秒　高度 35.2°　方位 240.1°".
QString hoverReadout(const almanac::CivilDate& date, const almanac::SunPoint& point);

// The picture on screen; the pointer over the plot reads out time, altitude and azimuth.
class DayAltitudeChart : public QWidget {
    Q_OBJECT
public:
    explicit DayAltitudeChart(QWidget* parent = nullptr);

    void setDay(const almanac::SunDay& day, const almanac::DaySamples& samples);
    void setNow(std::optional<double> nowHours);
    // The moon's altitude through the day; none draws no moon.
    void setMoon(std::vector<almanac::MoonPoint> moon);
    void setChartPalette(const chart::ChartPalette& palette);
    const chart::ChartPalette& chartPalette() const { return palette_; }
    // The read-out shown now; empty while the pointer is off the plot.
    QString hoverText() const;

    QSize sizeHint() const override { return {660, 330}; }
    QSize minimumSizeHint() const override { return {440, 250}; }

signals:
    // The sun at the time under the pointer; none when the pointer leaves the plot.
    void hovered(const std::optional<almanac::SunPoint>& sun);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::optional<almanac::SunDay> day_;
    almanac::DaySamples samples_;
    std::optional<almanac::SunTrack> track_;
    DayChartMarks marks_;
    chart::ChartPalette palette_ = chart::kScreenPalette;
};

}  // namespace horizontab::day
