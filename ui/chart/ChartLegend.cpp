/*
 * Builds chart legends and paints them. A legend is a list of entries, each a mark, a colour and a
 * text, laid out in rows that wrap. skyLegend lists the five sky levels. spanLegend keeps only the
 * light and tint bands that the given spans contain, in a fixed order. legendBoxes is the one
 * layout that both legendHeight and paintLegend use, so a height measured beforehand matches the
 * painted rows when the same entries, width and pixel size are passed. paintRoundMark is exported
 * for round marks drawn outside the legend too.
 */
#include "ui/chart/ChartLegend.h"

#include "ui/chart/ChartStyle.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace horizontab::chart {

namespace {

constexpr double kMarkWidth = 16;
constexpr double kMarkHeight = 10;
constexpr double kTextGap = 4;
constexpr double kEntryGap = 14;
// A row is the lettering's pixel size times this, rounded: at 12 px that is 18.6, so the rows are
// 19 px tall.
constexpr double kRowHeightPerPixel = 1.55;

double rowHeight(double pixelSize)
{
    return std::round(pixelSize * kRowHeightPerPixel);
}

// Draws one entry's mark inside the 16 by 10 mark rectangle; each case sets its own pen, so the
// caller must set the text pen again afterwards.
void paintMark(QPainter& painter, const LegendEntry& entry, const QRectF& mark, const ChartPalette& palette)
{
    const double y = mark.center().y();
    switch (entry.mark) {
    case LegendEntry::Mark::Swatch:
        painter.setPen(QPen(palette.guide, 0.8));
        painter.setBrush(entry.colour);
        painter.drawRect(mark);
        // The brush is cleared so that later outlines drawn with this painter are not filled with
        // the swatch colour.
        painter.setBrush(Qt::NoBrush);
        break;
    case LegendEntry::Mark::Line:
    case LegendEntry::Mark::DashedLine:
        painter.setPen(QPen(entry.colour, 2.2, entry.mark == LegendEntry::Mark::DashedLine ? Qt::DashLine : Qt::SolidLine));
        painter.drawLine(QPointF(mark.left(), y), QPointF(mark.right(), y));
        break;
    case LegendEntry::Mark::Tick:
        painter.setPen(QPen(entry.colour, 1.2));
        // The tick reaches 1 px beyond the mark rectangle at each end, so it is 12 px tall for the
        // 10 px mark.
        painter.drawLine(QPointF(mark.center().x(), mark.top() - 1), QPointF(mark.center().x(), mark.bottom() + 1));
        break;
    case LegendEntry::Mark::Disc:
    case LegendEntry::Mark::Ring:
        // The radius is half the mark height less 1, which is 4 for a 10 px mark; the paper rim
        // then reaches 5.9 from the centre.
        paintRoundMark(painter, mark.center(), mark.height() / 2 - 1, entry.colour, entry.mark == LegendEntry::Mark::Disc,
            palette.paper);
        break;
    }
}

}  // namespace

// Paints in two passes: first in paper, with a pen 2 wider and a paper fill when filled, then in
// the colour on top. The save and restore leave the caller's pen and brush as they were.
void paintRoundMark(QPainter& painter, const QPointF& centre, double radius, const QColor& colour, bool filled,
    const QColor& paper)
{
    painter.save();
    // A rim of paper keeps the mark apart from a dark sky on screen and in print alike.
    painter.setPen(QPen(paper, kRoundMarkStroke + 2));
    painter.setBrush(filled ? QBrush(paper) : Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(colour, kRoundMarkStroke));
    painter.setBrush(filled ? QBrush(colour) : Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

std::vector<LegendEntry> skyLegend(const ChartPalette& palette)
{
    using almanac::Light;
    return {
        {QStringLiteral("夜"), LegendEntry::Mark::Swatch, palette.skyColour(Light::Night)},
        {QStringLiteral("天文薄明"), LegendEntry::Mark::Swatch, palette.skyColour(Light::Astronomical)},
        {QStringLiteral("航海薄明"), LegendEntry::Mark::Swatch, palette.skyColour(Light::Nautical)},
        {QStringLiteral("常用薄明"), LegendEntry::Mark::Swatch, palette.skyColour(Light::Civil)},
        {QStringLiteral("昼"), LegendEntry::Mark::Swatch, palette.skyColour(Light::Day)},
    };
}

std::vector<LegendEntry> spanLegend(const std::vector<almanac::LightSpan>& spans, const ChartPalette& palette)
{
    using almanac::Light;
    using almanac::Tint;
    // The sky legend's texts are reused so that both legends name the untinted levels alike.
    const std::vector<LegendEntry> sky = skyLegend(palette);
    struct Band {
        Light light;
        Tint tint;
        QString text;
    };
    // The golden hour begins below the horizon, where it tints the civil twilight.
    const Band bands[] = {
        {Light::Night, Tint::None, sky[0].text},
        {Light::Astronomical, Tint::None, sky[1].text},
        {Light::Nautical, Tint::None, sky[2].text},
        {Light::Civil, Tint::None, sky[3].text},
        {Light::Civil, Tint::Blue, QStringLiteral("ブルーアワー")},
        {Light::Civil, Tint::Golden, QStringLiteral("ゴールデンアワー（日の出前・日の入り後）")},
        {Light::Day, Tint::Golden, QStringLiteral("ゴールデンアワー")},
        {Light::Day, Tint::None, sky[4].text},
    };
    std::vector<LegendEntry> entries;
    // The band table fixes the legend's order. Several spans with the same light and tint give one
    // entry. A pair that is not in the table gives none, and no spans give an empty legend.
    for (const Band& band : bands) {
        const bool drawn = std::any_of(spans.begin(), spans.end(),
            [&band](const almanac::LightSpan& span) { return span.light == band.light && span.tint == band.tint; });
        if (drawn) {
            // The swatch shows the tint blended over the sky, as spanColour mixes it, not the tint
            // alone.
            entries.push_back({band.text, LegendEntry::Mark::Swatch, palette.spanColour(band.light, band.tint)});
        }
    }
    return entries;
}

// Entries flow left to right, each box as wide as the mark, the gap and the text's advance. An
// entry starts a new row when it would pass the right edge, unless it is first in its row, so an
// entry wider than `width` sits alone and overflows. For example, at width 200 with boxes 90 wide,
// the second box runs from 104 to 194 and the third wraps.
std::vector<QRectF> legendBoxes(const std::vector<LegendEntry>& entries, const QPointF& topLeft, double width,
    double pixelSize)
{
    const QFontMetricsF metrics(chartFont(pixelSize));
    const double height = rowHeight(pixelSize);
    std::vector<QRectF> boxes;
    double x = topLeft.x();
    double y = topLeft.y();
    for (const LegendEntry& entry : entries) {
        const double w = kMarkWidth + kTextGap + metrics.horizontalAdvance(entry.text);
        if (x > topLeft.x() && x + w > topLeft.x() + width) {
            x = topLeft.x();
            y += height;
        }
        boxes.emplace_back(x, y, w, height);
        // The gap between entries is not part of either box.
        x += w + kEntryGap;
    }
    return boxes;
}

// Rows only move down, so at the origin the last box's bottom is the whole height; no entries give
// 0.
double legendHeight(const std::vector<LegendEntry>& entries, double width, double pixelSize)
{
    const std::vector<QRectF> boxes = legendBoxes(entries, QPointF(0, 0), width, pixelSize);
    return boxes.empty() ? 0 : boxes.back().bottom();
}

void paintLegend(QPainter& painter, const std::vector<LegendEntry>& entries, const QPointF& topLeft, double width,
    double pixelSize, const ChartPalette& palette)
{
    painter.save();
    painter.setFont(chartFont(pixelSize));
    // This uses the same layout as legendHeight, so the rows fill exactly the height measured
    // there for the same width and pixel size.
    const std::vector<QRectF> boxes = legendBoxes(entries, topLeft, width, pixelSize);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const QRectF& box = boxes[i];
        // The mark is set at the box's left, centred vertically in the row.
        paintMark(painter, entries[i], QRectF(box.left(), box.center().y() - kMarkHeight / 2, kMarkWidth, kMarkHeight),
            palette);
        // The ink is set again before each text because paintMark leaves its own pen on the
        // painter.
        painter.setPen(palette.ink);
        painter.drawText(QRectF(box.left() + kMarkWidth + kTextGap, box.top(), box.width() - kMarkWidth - kTextGap, box.height()),
            Qt::AlignLeft | Qt::AlignVCenter, entries[i].text);
    }
    painter.restore();
}

}  // namespace horizontab::chart
