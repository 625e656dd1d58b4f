#include "ui/yeartable/PeriodPrintLayout.h"

#include "period/PeriodTableModel.h"
#include "ui/chart/ChartStyle.h"

#include <QFontMetricsF>
#include <QPageSize>

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>
#include <tuple>

namespace horizontab::yeartable {

using period::ColumnKind;
using period::PeriodColumn;
using period::PeriodTableModel;

namespace {

constexpr double kMarginMm = 12;

// Columns that read with the one before them stay on its page: a time's azimuth or
// altitude, a crossing's evening beside its morning, the moon's four together.
bool staysWithThePrevious(ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::SunriseAzimuth:
    case ColumnKind::TransitAltitude:
    case ColumnKind::SunsetAzimuth:
    case ColumnKind::CrossingSetting:
    case ColumnKind::MoonSet:
    case ColumnKind::MoonAge:
    case ColumnKind::MoonPhase:
        return true;
    default:
        return false;
    }
}

// The model's columns at one type size: 日付, which leads every page, and the others in runs
// that a page break may not part.
struct Columns {
    std::vector<double> widths;  // of every model column, padding included
    std::vector<int> leading;
    std::vector<std::vector<int>> runs;

    double widthOf(const std::vector<int>& columns) const
    {
        return std::accumulate(columns.begin(), columns.end(), 0.0,
            [this](double sum, int c) { return sum + widths[static_cast<std::size_t>(c)]; });
    }
};

Columns measureColumns(const PeriodTableModel& model, double pt)
{
    Columns m;
    const std::vector<PeriodColumn>& columns = model.columns();
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        m.widths.push_back(printedTextWidth(model, c, pt) + 2 * kPrintedCellPadding * pt);
        const ColumnKind kind = columns[static_cast<std::size_t>(c)].kind;
        if (kind == ColumnKind::Date) {
            m.leading.push_back(c);
        } else if (m.runs.empty() || !staysWithThePrevious(kind)) {
            m.runs.push_back({c});
        } else {
            m.runs.back().push_back(c);
        }
    }
    return m;
}

// The runs in order on as few pages of at most `limit` points as they take; none when a
// run does not fit a page beside 日付.
std::optional<std::vector<std::vector<int>>> splitColumns(const Columns& m, double limit)
{
    std::vector<std::vector<int>> parts;
    double width = 0;
    for (const std::vector<int>& run : m.runs) {
        const double runWidth = m.widthOf(run);
        if (parts.empty() || width + runWidth > limit) {
            parts.push_back(m.leading);
            width = m.widthOf(m.leading);
            if (width + runWidth > limit) {
                return std::nullopt;
            }
        }
        parts.back().insert(parts.back().end(), run.begin(), run.end());
        width += runWidth;
    }
    if (parts.empty()) {
        parts.push_back(m.leading);
    }
    return parts;
}

// The same number of pages as `limit` gives, with the columns shared as evenly as they go.
std::vector<std::vector<int>> balancedSplit(const Columns& m, double limit)
{
    const std::size_t count = splitColumns(m, limit)->size();
    double fits = limit;
    double tooNarrow = 0;
    while (fits - tooNarrow > 0.5) {
        const double middle = (fits + tooNarrow) / 2;
        const auto parts = splitColumns(m, middle);
        (parts && parts->size() <= count ? fits : tooNarrow) = middle;
    }
    return *splitColumns(m, fits);
}

// Widths of a part's columns, the room to spare shared among them up to a padding's more each.
PrintedColumns widen(const Columns& m, std::vector<int> columns, double pageWidth, double pt)
{
    PrintedColumns part;
    part.columns = std::move(columns);
    const double spare = std::max(0.0, pageWidth - m.widthOf(part.columns)) / static_cast<double>(part.columns.size());
    for (int c : part.columns) {
        part.widths.push_back(m.widths[static_cast<std::size_t>(c)] + std::min(spare, 2 * kPrintedCellPadding * pt));
    }
    return part;
}

}  // namespace

QPageLayout periodPrintPage(QPageLayout::Orientation orientation)
{
    return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
        QPageLayout::Millimeter);
}

QSizeF periodPrintArea(QPageLayout::Orientation orientation)
{
    return periodPrintPage(orientation).paintRect(QPageLayout::Point).size();
}

double PrintedColumns::width() const
{
    return std::accumulate(widths.begin(), widths.end(), 0.0);
}

double printedLineHeight(double pt)
{
    return QFontMetricsF(chart::chartFont(pt, true)).height();
}

double printedHeaderHeight(double pt)
{
    return 2 * printedLineHeight(pt) + 4;
}

QString printedHeader(const QString& header, double textWidth, double pt)
{
    const QFontMetricsF bold(chart::chartFont(pt, true));
    constexpr qsizetype kShort = 3;
    if (header.size() <= kShort || bold.horizontalAdvance(header) <= textWidth) {
        return header;
    }
    qsizetype at = (header.size() + 1) / 2;
    for (const QString& before : {QStringLiteral("("), QStringLiteral("（"), QStringLiteral("始め"), QStringLiteral("終わり")}) {
        if (const qsizetype found = header.indexOf(before); found > 0) {
            at = found;
            break;
        }
    }
    return header.left(at) + QLatin1Char('\n') + header.mid(at);
}

double printedTextWidth(const PeriodTableModel& model, int column, double pt)
{
    const QFontMetricsF bold(chart::chartFont(pt, true));
    double cells = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        cells = std::max(cells, bold.horizontalAdvance(model.data(model.index(row, column)).toString()));
    }
    const QString header = printedHeader(model.headerData(column, Qt::Horizontal).toString(), cells, pt);
    return std::max(cells, bold.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft, header).width());
}

PrintedTableLayout fitPrintedTable(const PeriodTableModel& model, int rowsPerPage,
    const std::function<double(double width)>& tableTop)
{
    struct Choice {
        QPageLayout::Orientation orientation;
        double pt;
        std::size_t pages;
        auto rank() const { return std::tuple(pages, -pt, orientation == QPageLayout::Landscape); }
    };
    std::optional<Choice> best;
    // The type comes in whole points: the lettering is set by its pixel size, a point here.
    for (double pt = kPrintedTablePt; pt >= kSmallestPrintedTablePt; pt -= 1) {
        const Columns m = measureColumns(model, pt);
        for (const QPageLayout::Orientation orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
            const QSizeF area = periodPrintArea(orientation);
            const double room = area.height() - kPrintFooterHeight - tableTop(area.width());
            const auto parts = splitColumns(m, area.width());
            if (!parts || printedHeaderHeight(pt) + rowsPerPage * printedLineHeight(pt) > room) {
                continue;
            }
            const Choice choice{orientation, pt, parts->size()};
            if (!best || choice.rank() < best->rank()) {
                best = choice;
            }
        }
    }
    // No page holds it (a run of columns wider than any page): the smallest type on the
    // widest page, the cells cut rather than nothing printed.
    const Choice chosen = best.value_or(Choice{QPageLayout::Landscape, kSmallestPrintedTablePt, 0});
    const Columns m = measureColumns(model, chosen.pt);
    const double pageWidth = periodPrintArea(chosen.orientation).width();
    PrintedTableLayout layout{chosen.orientation, chosen.pt, {}};
    const std::vector<std::vector<int>> parts =
        best ? balancedSplit(m, pageWidth) : *splitColumns(m, std::numeric_limits<double>::max());
    for (const std::vector<int>& part : parts) {
        layout.parts.push_back(widen(m, part, pageWidth, chosen.pt));
    }
    return layout;
}

}  // namespace horizontab::yeartable
