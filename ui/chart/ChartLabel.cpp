/*
 * Draws chart labels whose text may contain subscripts written as _{…}, with an optional halo, and
 * finds free room for a label's box. splitRuns cuts the text into plain and subscript runs.
 * layOutLabel measures them and sets each run's baseline from the aligned corner, and drawLabel
 * paints every halo and then every glyph. shiftedClear slides a box in steps of its own size until
 * it lies inside the bounds and clear of the boxes already taken.
 */
#include "ui/chart/ChartLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QSizeF>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace horizontab::chart {

namespace {

constexpr double kSubscriptScale = 0.72;

struct TextRun {
    QString text;
    bool subscript = false;
};

// Example: "T_{max} at" gives "T", subscript "max" and " at". An unclosed "_{" makes the rest of
// the text a subscript, and a "}" outside a subscript is kept as text.
QVector<TextRun> splitRuns(const QString& text)
{
    QVector<TextRun> runs;
    int from = 0;
    while (from < text.size()) {
        const int open = text.indexOf(QStringLiteral("_{"), from);
        if (open < 0) {
            runs.append({text.mid(from), false});
            break;
        }
        if (open > from) {
            runs.append({text.mid(from, open - from), false});
        }
        int close = text.indexOf(QLatin1Char('}'), open + 2);
        if (close < 0) {
            close = text.size();
        }
        runs.append({text.mid(open + 2, close - open - 2), true});
        from = close + 1;
    }
    return runs;
}

QFont subscriptFont(const QFont& font)
{
    QFont small = font;
    // Taken from the pixel size and never below 1 px: 14 px becomes round(10.08) = 10 px.
    small.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * kSubscriptScale))));
    return small;
}

// A run of a label set in its font, with its baseline starting at `origin`.
struct PlacedRun {
    QString text;
    QFont font;
    QPointF origin;
};

// Without a right or centre flag the box starts at `at`, and without a bottom or centre flag it
// hangs below it. Example: at (100, 50), a 40×12 box with AlignRight|AlignVCenter starts at (60,
// 44).
QPointF alignedTopLeft(const QPointF& at, const QSizeF& size, Qt::Alignment align)
{
    double left = at.x();
    if (align & Qt::AlignRight) {
        left = at.x() - size.width();
    } else if (align & Qt::AlignHCenter) {
        left = at.x() - size.width() / 2;
    }
    double top = at.y();
    if (align & Qt::AlignBottom) {
        top = at.y() - size.height();
    } else if (align & Qt::AlignVCenter) {
        top = at.y() - size.height() / 2;
    }
    return {left, top};
}

// Where each run of a label goes: measured once, then placed from the aligned corner. A
// subscript sits lower, and a label with one is taller by the room it needs below the line.
QVector<PlacedRun> layOutLabel(const QPointF& at, const QString& text, const QFont& font, Qt::Alignment align)
{
    const QFontMetricsF metrics(font);
    const QFont small = subscriptFont(font);
    const QFontMetricsF smallMetrics(small);
    const QVector<TextRun> runs = splitRuns(text);

    QVector<double> advances;
    double width = 0;
    bool hasSubscript = false;
    for (const TextRun& run : runs) {
        advances.append(run.subscript ? smallMetrics.horizontalAdvance(run.text) : metrics.horizontalAdvance(run.text));
        width += advances.back();
        hasSubscript = hasSubscript || run.subscript;
    }
    // The extra 0.6 of the descent is added once for the whole label, however many subscripts it
    // has.
    const double height = metrics.ascent() + metrics.descent() + (hasSubscript ? metrics.descent() * 0.6 : 0.0);
    const QPointF topLeft = alignedTopLeft(at, QSizeF(width, height), align);
    const double baseline = topLeft.y() + metrics.ascent();

    QVector<PlacedRun> placed;
    double x = topLeft.x();
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const TextRun& run = runs[i];
        placed.append({run.text, run.subscript ? small : font,
            QPointF(x, run.subscript ? baseline + metrics.descent() * 0.9 : baseline)});
        x += advances[i];
    }
    return placed;
}

}  // namespace

void drawLabel(QPainter& painter, const QPointF& at, const QString& text, const LabelStyle& style,
    Qt::Alignment align)
{
    const QVector<PlacedRun> runs = layOutLabel(at, text, style.font, align);
    painter.save();
    // First every halo, then every glyph, so that no halo covers a neighbouring run's glyphs.
    if (style.haloWidth > 0) {
        QPainterPath haloPath;
        for (const PlacedRun& run : runs) {
            haloPath.addText(run.origin, run.font, run.text);
        }
        painter.strokePath(haloPath, QPen(style.halo, style.haloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    painter.setPen(style.colour);
    for (const PlacedRun& run : runs) {
        painter.setFont(run.font);
        painter.drawText(run.origin, run.text);
    }
    painter.restore();
}

std::optional<QRectF> shiftedClear(const QRectF& box, const std::vector<QRectF>& taken, const QRectF& bounds,
    Qt::Orientation direction)
{
    const bool vertical = direction == Qt::Vertical;
    const double step = vertical ? box.height() : box.width();
    const double room = vertical ? bounds.height() : bounds.width();
    // A box with no extent cannot step. The negated test also rejects NaN bounds.
    if (step <= 0 || !(room > 0)) {
        return std::nullopt;
    }
    const auto isClear = [&](const QRectF& candidate) {
        // The candidate must lie wholly inside the bounds and touch no taken box.
        return bounds.contains(candidate)
            && std::none_of(taken.begin(), taken.end(), [&](const QRectF& other) { return other.intersects(candidate); });
    };
    // Far enough either way to cross the whole of the bounds from any start inside them.
    const int reach = static_cast<int>(std::ceil(room / step)) + 1;
    // Distance zero, the box where it is, is tried first. After that, each distance tries up or
    // left before down or right, so the nearest clear place is returned.
    for (int k = 0; k <= reach; ++k) {
        for (const int sign : {-1, 1}) {
            const double shift = sign * k * step;
            const QRectF candidate = box.translated(vertical ? QPointF(0, shift) : QPointF(shift, 0));
            if (isClear(candidate)) {
                return candidate;
            }
        }
    }
    return std::nullopt;
}

}  // namespace horizontab::chart
