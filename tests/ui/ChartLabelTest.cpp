#include "ui/chart/ChartLabel.h"

#include <QTest>

#include <optional>
#include <vector>

using namespace horizontab;

Q_DECLARE_METATYPE(std::vector<QRectF>)
Q_DECLARE_METATYPE(std::optional<QRectF>)

class ChartLabelTest : public QObject {
    Q_OBJECT

private slots:
    void shiftedClear_data()
    {
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<std::vector<QRectF>>("taken");
        QTest::addColumn<Qt::Orientation>("direction");
        QTest::addColumn<std::optional<QRectF>>("expected");
        // Bounds 0,0 100x100; labels 40x10.
        const QRectF box(30, 50, 40, 10);
        QTest::newRow("free stays") << box << std::vector<QRectF>{QRectF(0, 0, 10, 10)} << Qt::Vertical
                                    << std::optional<QRectF>(box);
        QTest::newRow("taken moves up a height") << box << std::vector<QRectF>{QRectF(20, 52, 20, 6)} << Qt::Vertical
                                                 << std::optional<QRectF>(QRectF(30, 40, 40, 10));
        QTest::newRow("up blocked moves down") << box
                                               << std::vector<QRectF>{QRectF(0, 35, 100, 25)} << Qt::Vertical
                                               << std::optional<QRectF>(QRectF(30, 60, 40, 10));
        QTest::newRow("top edge moves down") << QRectF(30, 0, 40, 10) << std::vector<QRectF>{QRectF(30, 0, 40, 10)}
                                             << Qt::Vertical << std::optional<QRectF>(QRectF(30, 10, 40, 10));
        QTest::newRow("sideways") << QRectF(20, 50, 40, 10) << std::vector<QRectF>{QRectF(40, 50, 10, 10)}
                                  << Qt::Horizontal << std::optional<QRectF>(QRectF(60, 50, 40, 10));
        QTest::newRow("column full") << box << std::vector<QRectF>{QRectF(30, 0, 10, 100)} << Qt::Vertical
                                     << std::optional<QRectF>();
        QTest::newRow("far free spot") << box << std::vector<QRectF>{QRectF(0, 10, 100, 80)} << Qt::Vertical
                                       << std::optional<QRectF>(QRectF(30, 90, 40, 10));
    }

    void shiftedClear()
    {
        QFETCH(QRectF, box);
        QFETCH(std::vector<QRectF>, taken);
        QFETCH(Qt::Orientation, direction);
        QFETCH(std::optional<QRectF>, expected);
        QCOMPARE(chart::shiftedClear(box, taken, QRectF(0, 0, 100, 100), direction), expected);
    }
};

QTEST_MAIN(ChartLabelTest)
#include "ChartLabelTest.moc"
