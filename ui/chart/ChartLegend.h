#pragma once

#include "almanac/SkyLight.h"
#include "ui/chart/ChartStyle.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace horizontab::chart {

// One entry of a chart's legend: its mark in its colour, then its text.
struct LegendEntry {
    enum class Mark { Swatch, Line, DashedLine, Tick, Disc, Ring };
    QString text;
    Mark mark;
    QColor colour;
};

// A round mark in its colour on a rim of paper: filled as a disc or open as a ring. The
// rim reaches kRoundMarkStroke / 2 + 1 beyond `radius`.
inline constexpr double kRoundMarkStroke = 1.8;
void paintRoundMark(QPainter& painter, const QPointF& centre, double radius, const QColor& colour, bool filled,
    const QColor& paper = kPaper);

// The sky's levels of light, night to day, as swatches: every chart that shades the sky
// lists them so, in this order and these colours.
std::vector<LegendEntry> skyLegend(const ChartPalette& palette = kScreenPalette);

// One swatch for each light and tint the spans show, in the sky's order with the tinted ones
// beside their light: a legend for exactly the bands a chart draws from them.
std::vector<LegendEntry> spanLegend(const std::vector<almanac::LightSpan>& spans,
    const ChartPalette& palette = kScreenPalette);

// The legend set in rows of the given lettering from `topLeft`, wrapped at `width`: the
// entries' boxes, and the height of all the rows.
std::vector<QRectF> legendBoxes(const std::vector<LegendEntry>& entries, const QPointF& topLeft, double width,
    double pixelSize);
double legendHeight(const std::vector<LegendEntry>& entries, double width, double pixelSize);
void paintLegend(QPainter& painter, const std::vector<LegendEntry>& entries, const QPointF& topLeft, double width,
    double pixelSize, const ChartPalette& palette = kScreenPalette);

}  // namespace horizontab::chart
