#pragma once

#include "almanac/MoonDay.h"
#include "almanac/SkyLight.h"
#include "almanac/SunDay.h"
#include "ui/chart/ChartStyle.h"

#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <optional>
#include <vector>

class QPainter;

namespace horizontab::day {

// The sky seen from above, as a map: the zenith in the middle, the horizon the circle, north
// up and east to the right; the distance from the middle grows evenly as the altitude falls.
class SkyChartGeometry {
public:
    explicit SkyChartGeometry(const QRectF& rect);
    QPointF centre() const { return centre_; }
    double radius() const { return radius_; }
    QPointF at(double altitude, double azimuth) const;

private:
    QPointF centre_;
    double radius_ = 1;
};

// The picture of the sun's path: horizon circle with N E S W, altitude rings at 0°, 30° and
// 60°, the day's path above the horizon with a dot at every whole hour labelled with its
// clock hour, and rays to the sunrise and sunset azimuths with their degrees; the moon's path
// above the horizon too when `moon` has points, with a legend for the two; with a `sun`, the
// sun at that moment as a disc where it is above the horizon and its time, altitude and
// azimuth beside the title; all in the palette's colours. Draws only inside `rect`.
// Returns the boxes of its labels (title, degrees, directions, rays, hours, legend and
// read-out), none over another.
std::vector<QRectF> paintSunPathChart(QPainter& painter, const QRectF& rect, const almanac::SunDay& day,
    const almanac::DaySamples& samples, const std::vector<almanac::MoonPoint>& moon = {},
    const std::optional<almanac::SunPoint>& sun = std::nullopt,
    const chart::ChartPalette& palette = chart::kScreenPalette);

// Every how many clock hours the chart labels the hourly dots at these places, for labels of
// `labelPixels`: 1 where the dots have room, 2, 3 or 6 where they crowd.
int hourLabelStep(const std::vector<QPointF>& dots, double labelPixels);

class SunPathChart : public QWidget {
    Q_OBJECT
public:
    explicit SunPathChart(QWidget* parent = nullptr);
    void setDay(const almanac::SunDay& day, const almanac::DaySamples& samples);
    // The sun marked on the path: now, or at the time under the pointer on the altitude chart.
    void setSun(const std::optional<almanac::SunPoint>& sun);
    const std::optional<almanac::SunPoint>& sun() const { return sun_; }
    // The moon through the day; none draws no moon.
    void setMoon(std::vector<almanac::MoonPoint> moon);
    void setChartPalette(const chart::ChartPalette& palette);
    const chart::ChartPalette& chartPalette() const { return palette_; }

    QSize sizeHint() const override { return {400, 400}; }
    QSize minimumSizeHint() const override { return {320, 320}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<almanac::SunDay> day_;
    almanac::DaySamples samples_;
    std::optional<almanac::SunPoint> sun_;
    std::vector<almanac::MoonPoint> moon_;
    chart::ChartPalette palette_ = chart::kScreenPalette;
};

}  // namespace horizontab::day
