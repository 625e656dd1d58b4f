#include "typesetting/Fonts.h"
#include "ui/chart/ChartExport.h"
#include "ui/chart/ChartStyle.h"
#include "ui/yeartable/YearChart.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace horizontab;
using namespace horizontab::yeartable;

namespace {

// Pixels outside the chart's area keep this colour.
const QRgb kUntouched = qRgba(0, 0, 0, 0);
constexpr int kBorder = 40;

struct Rendered {
    QImage image;
    QRect area;
};

Rendered render(const almanac::PeriodTable& year, QSize size, int highlightedRow, qreal dpr = 1,
    std::optional<almanac::CivilDate> today = almanac::CivilDate{2024, 3, 20})
{
    Rendered r;
    r.area = QRect(QPoint(kBorder, kBorder), size);
    r.image = QImage((size + QSize(2 * kBorder, 2 * kBorder)) * dpr, QImage::Format_ARGB32_Premultiplied);
    r.image.setDevicePixelRatio(dpr);
    r.image.fill(kUntouched);
    QPainter painter(&r.image);
    YearChartContent content;
    content.year = &year;
    content.heading = QStringLiteral("日の出・南中・日の入り　2024年　見出しの長さを確かめるための、とても長い場所の名前");
    content.today = today;
    content.highlightedRow = highlightedRow;
    paintYearChart(painter, QRectF(r.area), content);
    return r;
}

// Device pixels outside the area that were painted.
int pixelsOutside(const Rendered& r)
{
    const qreal dpr = r.image.devicePixelRatio();
    const QRect inside(QPoint(qFloor(r.area.left() * dpr), qFloor(r.area.top() * dpr)),
        QPoint(qCeil((r.area.right() + 1) * dpr) - 1, qCeil((r.area.bottom() + 1) * dpr) - 1));
    int count = 0;
    for (int y = 0; y < r.image.height(); ++y) {
        for (int x = 0; x < r.image.width(); ++x) {
            if (!inside.contains(x, y) && r.image.pixel(x, y) != kUntouched) {
                ++count;
            }
        }
    }
    return count;
}

int colourDistance(QRgb a, const QColor& b)
{
    return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green()) + std::abs(qBlue(a) - b.blue());
}

// Whether a pixel within two of (x, y) up or down is near `colour`: a curve is drawn there.
bool curveNear(const QImage& image, int x, int y, const QColor& colour)
{
    for (int dy = -2; dy <= 2; ++dy) {
        if (colourDistance(image.pixel(x, y + dy), colour) < 60) {
            return true;
        }
    }
    return false;
}

// A sheet saved as PNG and as SVG, the SVG drawn by a second renderer at the PNG's size.
struct BothExports {
    QImage png;
    QImage svg;
    QByteArray svgText;
};

BothExports exportBoth(const ChartSheet& sheet, const QTemporaryDir& dir)
{
    BothExports both;
    const QString png = dir.filePath(QStringLiteral("sheet.png"));
    const QString svg = dir.filePath(QStringLiteral("sheet.svg"));
    const QString rendered = dir.filePath(QStringLiteral("rendered.png"));
    if (saveChartSheet(png, sheet) != ChartSaveResult::Saved || saveChartSheet(svg, sheet) != ChartSaveResult::Saved) {
        return both;
    }
    both.png = QImage(png).convertToFormat(QImage::Format_RGB32);
    QProcess rsvg;
    rsvg.start(QStringLiteral("rsvg-convert"), {QStringLiteral("--width=%1").arg(both.png.width()),
        QStringLiteral("--height=%1").arg(both.png.height()), QStringLiteral("--background-color=white"),
        QStringLiteral("--output=%1").arg(rendered), svg});
    if (rsvg.waitForFinished(60000) && rsvg.exitCode() == 0) {
        both.svg = QImage(rendered).convertToFormat(QImage::Format_RGB32);
    }
    QFile file(svg);
    if (file.open(QIODevice::ReadOnly)) {
        both.svgText = file.readAll();
    }
    return both;
}

// Whether the PNG is one colour around (x, y): no edge or lettering whose anti-aliasing the
// two renderers may place a pixel apart.
bool evenAround(const QImage& image, int x, int y)
{
    for (int dy = -4; dy <= 4; dy += 2) {
        for (int dx = -4; dx <= 4; dx += 2) {
            if (colourDistance(image.pixel(x + dx, y + dy), QColor(image.pixel(x, y))) > 12) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

class YearChartTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerJapaneseFontSubstitutes();
        QApplication::setFont(japaneseGothic(kDefaultPointSize));
    }

    void drawsNothingOutsideItsArea_data()
    {
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("highlightedRow");
        QTest::addColumn<qreal>("dpr");
        QTest::newRow("tokyo") << 139.74 << 35.66 << kYearChartSize.toSize() << -1 << 1.0;
        QTest::newRow("tokyo_read_out_first_day") << 139.74 << 35.66 << kYearChartSize.toSize() << 0 << 1.0;
        QTest::newRow("tokyo_read_out_last_day_smallest") << 139.74 << 35.66 << QSize(640, 420) << 365 << 1.0;
        QTest::newRow("tokyo_hidpi") << 139.74 << 35.66 << QSize(900, 600) << 200 << 2.0;
        QTest::newRow("tromso_polar_day_and_night") << 18.96 << 69.65 << kYearChartSize.toSize() << 172 << 1.0;
        QTest::newRow("honolulu_across_jst_midnight") << -157.86 << 21.31 << kYearChartSize.toSize() << 100 << 1.0;
        QTest::newRow("south_pole") << 0.0 << -90.0 << kYearChartSize.toSize() << 300 << 1.0;
    }

    void drawsNothingOutsideItsArea()
    {
        QFETCH(double, longitude);
        QFETCH(double, latitude);
        QFETCH(QSize, size);
        QFETCH(int, highlightedRow);
        QFETCH(qreal, dpr);
        const almanac::PeriodTable year =
            almanac::computePeriodTable({longitude, latitude, 0}, almanac::Period{2024, std::nullopt});
        const Rendered r = render(year, size, highlightedRow, dpr);
        QCOMPARE(pixelsOutside(r), 0);
        // The area itself is painted all over, with more than paper.
        QImage inside = r.image.copy(QRect(r.area.topLeft() * dpr, r.area.size() * dpr));
        QSet<QRgb> colours;
        for (int y = 0; y < inside.height(); y += 7) {
            for (int x = 0; x < inside.width(); x += 7) {
                QVERIFY(inside.pixel(x, y) != kUntouched);
                colours.insert(inside.pixel(x, y));
            }
        }
        QVERIFY(colours.size() > 5);
    }

    // The SVG export, drawn by another program, shows what the PNG export shows: the same
    // colours on a grid over the picture, every label one text element in fonts a reader has,
    // and nothing of the plot over the heading, the solar terms or the hour labels.
    void theSvgShowsWhatThePngShowsInASecondRenderer_data()
    {
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("latitude");
        QTest::newRow("tokyo") << 139.74 << 35.66;
        QTest::newRow("far_west_wrapping_midnight") << -170.0 << 60.0;
        QTest::newRow("tromso") << 18.96 << 69.65;
    }

    void theSvgShowsWhatThePngShowsInASecondRenderer()
    {
        QFETCH(double, longitude);
        QFETCH(double, latitude);
        const almanac::PeriodTable year = almanac::computePeriodTable({longitude, latitude, 0}, almanac::Period{2024, std::nullopt});
        YearChartContent content;
        content.year = &year;
        content.heading = QStringLiteral("日の出・南中・日の入り　2024年　東京");
        const ChartSheet sheet{kYearChartSize, QStringLiteral("年間グラフ"), content.heading,
            [&content](QPainter& painter, const QRectF& rect) { paintYearChart(painter, rect, content); }};
        QTemporaryDir dir;
        const BothExports both = exportBoth(sheet, dir);
        QVERIFY2(!both.svg.isNull(), "rsvg-convert (librsvg2-bin) did not draw the SVG");
        QCOMPARE(both.svg.size(), both.png.size());

        const double scale = both.png.width() / kYearChartSize.width();
        int compared = 0;
        int differing = 0;
        for (int y = 6; y < both.png.height() - 6; y += 9) {
            for (int x = 6; x < both.png.width() - 6; x += 9) {
                if (!evenAround(both.png, x, y)) {
                    continue;
                }
                ++compared;
                if (colourDistance(both.svg.pixel(x, y), QColor(both.png.pixel(x, y))) > 30) {
                    ++differing;
                }
            }
        }
        QVERIFY(compared > 5000);
        QVERIFY2(differing * 200 < compared, qPrintable(QStringLiteral("%1 of %2 points differ").arg(differing).arg(compared)));

        // The sky's colours stay inside the plot.
        const YearChartLayout layout = yearChartLayout(QRectF(QPointF(0, 0), kYearChartSize), static_cast<int>(year.rows.size()));
        const QRect plot(QPoint(qRound(layout.plot.left() * scale), qRound(layout.plot.top() * scale)),
            QPoint(qRound(layout.plot.right() * scale), qRound(layout.plot.bottom() * scale)));
        const QRect around = plot.adjusted(-int(24 * scale), -int(60 * scale), int(24 * scale), int(6 * scale));
        for (int y = around.top(); y <= around.bottom(); ++y) {
            for (int x = around.left(); x <= around.right(); ++x) {
                if (plot.adjusted(-4, -4, 4, 4).contains(x, y)) {
                    continue;
                }
                for (almanac::Light light : {almanac::Light::Night, almanac::Light::Astronomical, almanac::Light::Nautical,
                         almanac::Light::Civil}) {
                    QVERIFY2(colourDistance(both.svg.pixel(x, y), chart::skyColour(light)) > 16,
                        qPrintable(QStringLiteral("sky at %1,%2").arg(x).arg(y)));
                }
            }
        }

        QVERIFY(both.svgText.contains(QByteArray("font-family=\"IPAPGothic, 'Noto Sans CJK JP', sans-serif\"")));
        QVERIFY(!both.svgText.contains(QStringLiteral("ＭＳ Ｐゴシック").toUtf8()));
        for (const QString& label : {content.heading, QStringLiteral("春分"), QStringLiteral("12時"), QStringLiteral("二十四節気")}) {
            QVERIFY2(both.svgText.contains(QStringLiteral(">%1</text>").arg(label).toUtf8()), qPrintable(label));
        }
    }

    // On 3/20 in Tokyo each curve lies at its own hour, with the day on its noon side and the
    // twilight on its night side, half an hour away.
    void theSunriseAndSunsetLieAtTheirHours()
    {
        const almanac::PeriodTable year =
            almanac::computePeriodTable({139.74, 35.66, 0}, almanac::Period{2024, std::nullopt});
        const Rendered r = render(year, kYearChartSize.toSize(), -1, 1, std::nullopt);
        const YearChartLayout layout = yearChartLayout(QRectF(r.area), static_cast<int>(year.rows.size()));
        const almanac::SunDay& march20 = year.rows[79].day;
        QCOMPARE(march20.date.day, 20);
        const int x = qRound(layout.xOfDay(79) + layout.dayWidth / 2);
        const auto yAt = [&](double hours) { return qRound(layout.yOfHour(hours)); };
        const QColor day = chart::skyColour(almanac::Light::Day);

        const struct {
            const char* name;
            double hours;
            QColor colour;
            double towardNoon;
        } events[] = {
            {"sunrise", march20.sunrise->hours, chart::kSunriseColour, +0.5},
            {"sunset", march20.sunset->hours, chart::kSunsetColour, -0.5},
        };
        for (const auto& e : events) {
            QVERIFY2(curveNear(r.image, x, yAt(e.hours), e.colour), e.name);
            QVERIFY2(!curveNear(r.image, x, yAt(e.hours + e.towardNoon), e.colour), e.name);
            QVERIFY2(colourDistance(r.image.pixel(x, yAt(e.hours + e.towardNoon)), day) == 0, e.name);
            QVERIFY2(colourDistance(r.image.pixel(x, yAt(e.hours - e.towardNoon)), day) > 60, e.name);
        }
    }

    // The three curves run the whole year, up to both edges of the plot: through the middle of
    // 2 January and of 30 December (the frame covers the outermost days' middles), each at that
    // day's hour. The plot lies right of the hour labels, so its right edge is not its width.
    void theCurvesReachBothEndsOfTheYear()
    {
        const almanac::PeriodTable year =
            almanac::computePeriodTable({139.74, 35.66, 0}, almanac::Period{2024, std::nullopt});
        const Rendered r = render(year, kYearChartSize.toSize(), -1, 1, std::nullopt);
        const YearChartLayout layout = yearChartLayout(QRectF(r.area), static_cast<int>(year.rows.size()));
        for (const std::size_t row : {std::size_t{1}, year.rows.size() - 2}) {
            const almanac::SunDay& day = year.rows[row].day;
            const int x = qRound(layout.xOfDay(static_cast<int>(row)) + layout.dayWidth / 2);
            const struct {
                const char* name;
                double hours;
                QColor colour;
            } curves[] = {
                {"sunrise", day.sunrise->hours, chart::kSunriseColour},
                {"transit", day.transit->hours, chart::kTransitColour},
                {"sunset", day.sunset->hours, chart::kSunsetColour},
            };
            for (const auto& c : curves) {
                QVERIFY2(curveNear(r.image, x, qRound(layout.yOfHour(c.hours)), c.colour),
                    qPrintable(QStringLiteral("%1 of %2-%3").arg(c.name).arg(day.date.month).arg(day.date.day)));
            }
        }
    }

    // 朔 as a disc and 望 as a ring just inside the plot's top edge, at the published minute on
    // its day; one legend entry each.
    void theNewAndFullMoonsAreMarkedAlongTheTop()
    {
        const almanac::PeriodTable year =
            almanac::computePeriodTable({139.74, 35.66, 0}, almanac::Period{2025, std::nullopt});
        const Rendered r = render(year, kYearChartSize.toSize(), -1, 1, std::nullopt);
        YearChartContent content;
        content.year = &year;
        const YearChartLayout layout = yearChartLayout(QRectF(r.area), static_cast<int>(year.rows.size()));
        const std::vector<MoonPhaseMark> marks = yearChartMoonMarks(layout, content);
        QCOMPARE(marks.size(), std::size_t{24});  // 2025 has twelve of each

        struct Expected {
            int dayOfYear;  // 0 for 1 January
            int hour;
            int minute;
            bool newMoon;
        };
        // 望 2025-01-14 07:27 and 朔 2025-01-29 21:36 JST, as published.
        const Expected expected[] = {{13, 7, 27, false}, {28, 21, 36, true}};
        for (const Expected& e : expected) {
            const double x = layout.xOfDay(e.dayOfYear) + (e.hour + e.minute / 60.0) / 24 * layout.dayWidth;
            const auto mark = std::find_if(marks.begin(), marks.end(),
                [&](const MoonPhaseMark& m) { return std::fabs(m.centre.x() - x) < 0.01; });
            QVERIFY2(mark != marks.end(), qPrintable(QStringLiteral("no mark on day %1").arg(e.dayOfYear)));
            QCOMPARE(mark->newMoon, e.newMoon);
            QVERIFY(mark->centre.y() - kMoonMarkRadius > layout.plot.top());
            // Drawn: the disc's middle in the moon's colour, the ring's middle the sky showing through.
            const QPoint centre = mark->centre.toPoint();
            QCOMPARE(colourDistance(r.image.pixel(centre), chart::kMoonColour) < 40, e.newMoon);
            QVERIFY(curveNear(r.image, centre.x(), qRound(mark->centre.y() - kMoonMarkRadius), chart::kMoonColour));
        }

        const std::vector<chart::LegendEntry> legend = yearChartLegend(content);
        const auto markOf = [&legend](const QString& text) {
            const auto entry = std::find_if(legend.begin(), legend.end(), [&](const chart::LegendEntry& e) { return e.text == text; });
            return entry == legend.end() ? std::optional<chart::LegendEntry::Mark>() : std::optional(entry->mark);
        };
        QCOMPARE(markOf(QStringLiteral("朔（新月）")), std::optional(chart::LegendEntry::Mark::Disc));
        QCOMPARE(markOf(QStringLiteral("望（満月）")), std::optional(chart::LegendEntry::Mark::Ring));
    }

    // 今日 is in the legend exactly when its line is drawn: in the year that holds today.
    void theLegendListsTodayOnlyInTodaysYear()
    {
        const almanac::PeriodTable year =
            almanac::computePeriodTable({139.74, 35.66, 0}, almanac::Period{2024, std::nullopt});
        YearChartContent content;
        content.year = &year;
        const auto listsToday = [&content] {
            const std::vector<chart::LegendEntry> legend = yearChartLegend(content);
            return std::any_of(legend.begin(), legend.end(),
                [](const chart::LegendEntry& e) { return e.text == QStringLiteral("今日"); });
        };
        QVERIFY(!listsToday());
        content.today = almanac::CivilDate{2026, 12, 13};
        QVERIFY(!listsToday());
        content.today = almanac::CivilDate{2024, 5, 1};
        QVERIFY(listsToday());
    }

    void theReadOutFollowsThePointer()
    {
        const almanac::PeriodTable year =
            almanac::computePeriodTable({139.74, 35.66, 0}, almanac::Period{2024, std::nullopt});
        YearChartWidget chart;
        chart.resize(kYearChartSize.toSize());
        chart.setYear(&year, QStringLiteral("東京"));
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        const YearChartLayout layout = yearChartLayout(QRectF(chart.rect()), 366);
        const QPoint onMarch20(qRound(layout.xOfDay(79) + layout.dayWidth / 2), qRound(layout.plot.center().y()));
        QTest::mouseMove(&chart, onMarch20);
        QTRY_COMPARE(chart.highlightedRow(), 79);
        QTest::mouseMove(&chart, QPoint(2, 2));  // the heading, outside the plot
        QTRY_COMPARE(chart.highlightedRow(), -1);

        const QStringList lines = yearChartReadOut(year.rows[79]);
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], QStringLiteral("3月20日（水）　春分 12:06"));
        QVERIFY(lines[1].startsWith(QStringLiteral("日の出　05:")));
        QVERIFY(lines[2].startsWith(QStringLiteral("南中　11:")));
        QVERIFY(lines[3].startsWith(QStringLiteral("日の入り　17:")));
        QVERIFY(lines[4].startsWith(QStringLiteral("昼の長さ　12:")));
    }
};

QTEST_MAIN(YearChartTest)
#include "YearChartTest.moc"
