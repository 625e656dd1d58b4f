#include "almanac/PeriodTable.h"
#include "period/PeriodTableModel.h"
#include "typesetting/Fonts.h"
#include "ui/chart/ChartStyle.h"
#include "ui/yeartable/PeriodPrint.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QtTest>

#include <set>

using namespace horizontab;
using namespace horizontab::period;
using namespace horizontab::yeartable;

class PeriodPrintTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerJapaneseFontSubstitutes();
        QApplication::setFont(japaneseGothic(kDefaultPointSize));
    }

    // Whatever columns are chosen, the type is 7 pt or more and every cell's text and every
    // header fits its column: nothing prints cut off, and every column is on some page with
    // 日付 leading each. Tromsø brings the widest notes (白夜, 極夜) and the dashes.
    void everyColumnFitsItsWidthAtSevenPointsOrMore_data()
    {
        QTest::addColumn<qulonglong>("optional");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<double>("latitude");
        QTest::addColumn<int>("pagesPerMonth");
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        const qulonglong moon = OptionalColumns().set(kMoonColumnsBit).to_ullong();
        const qulonglong all = kAllOptionalColumns.to_ullong();
        const qulonglong crossings = OptionalColumns(kAllOptionalColumns).reset(kMoonColumnsBit).to_ullong();
        QTest::newRow("default") << qulonglong{0} << 139.74 << 35.66 << 1 << QPageLayout::Portrait;
        QTest::newRow("moon") << moon << 139.74 << 35.66 << 1 << QPageLayout::Portrait;
        QTest::newRow("every_crossing") << crossings << 139.74 << 35.66 << 1 << QPageLayout::Landscape;
        QTest::newRow("all") << all << 139.74 << 35.66 << 2 << QPageLayout::Landscape;
        QTest::newRow("all_tromso") << all << 18.96 << 69.65 << 2 << QPageLayout::Landscape;
    }

    void everyColumnFitsItsWidthAtSevenPointsOrMore()
    {
        QFETCH(qulonglong, optional);
        QFETCH(double, longitude);
        QFETCH(double, latitude);
        QFETCH(int, pagesPerMonth);
        QFETCH(QPageLayout::Orientation, orientation);
        PeriodTableModel model;
        model.setOptionalColumns(OptionalColumns(optional));
        model.setTable(almanac::computePeriodTable({longitude, latitude, 0}, almanac::Period{2024, std::nullopt}));
        const PrintedTableLayout layout =
            printedTableLayout(model, {QStringLiteral("日の出・日の入り 年間表"), QStringLiteral("東京　東経 139.74°　北緯 35.66°　標高 0 m")});

        QVERIFY(layout.pt >= kSmallestPrintedTablePt);
        QCOMPARE(static_cast<int>(layout.parts.size()), pagesPerMonth);
        QCOMPARE(layout.orientation, orientation);
        const QFontMetricsF bold(chart::chartFont(layout.pt, true));
        const double padding = 2 * kPrintedCellPadding * layout.pt;
        std::set<int> printed;
        for (const PrintedColumns& part : layout.parts) {
            QCOMPARE(part.columns.front(), 0);
            QVERIFY(part.width() <= periodPrintArea(layout.orientation).width() + 0.01);
            for (std::size_t i = 0; i < part.columns.size(); ++i) {
                const int column = part.columns[i];
                const double room = part.widths[i] - padding + 0.01;
                for (int row = 0; row < model.rowCount(); ++row) {
                    const QString text = model.data(model.index(row, column)).toString();
                    QVERIFY2(bold.horizontalAdvance(text) <= room, qPrintable(QStringLiteral("%1 in column %2").arg(text).arg(column)));
                }
                const QStringList header =
                    printedHeader(model.headerData(column, Qt::Horizontal).toString(), room, layout.pt).split(QLatin1Char('\n'));
                QVERIFY(header.size() <= 2);
                for (const QString& line : header) {
                    QVERIFY2(bold.horizontalAdvance(line) <= room, qPrintable(line));
                }
                printed.insert(column);
            }
        }
        QCOMPARE(static_cast<int>(printed.size()), model.columnCount());
    }

    // A header wraps only where it must, and then between its words.
    void headersBreakBetweenTheirWords_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("printed");
        QTest::newRow("short") << QStringLiteral("方位") << QStringLiteral("方位");
        QTest::newRow("start") << QStringLiteral("天文薄明始め") << QStringLiteral("天文薄明\n始め");
        QTest::newRow("end") << QStringLiteral("航海薄明終わり") << QStringLiteral("航海薄明\n終わり");
        QTest::newRow("bracket") << QStringLiteral("高度−4°(朝)") << QStringLiteral("高度−4°\n(朝)");
        QTest::newRow("middle") << QStringLiteral("昼の長さ") << QStringLiteral("昼の\n長さ");
    }

    void headersBreakBetweenTheirWords()
    {
        QFETCH(QString, header);
        QFETCH(QString, printed);
        QCOMPARE(printedHeader(header, 10, 8), printed);
        QCOMPARE(printedHeader(header, 200, 8), header);
    }
};

QTEST_MAIN(PeriodPrintTest)
#include "PeriodPrintTest.moc"
