// The charts cut their lines at the plot's edge themselves (so that an SVG shows the same in
// every renderer). A plot never starts at the origin: it sits right of the hour labels and
// below the heading, so every edge is tried on a rectangle away from it.

#include "ui/chart/ChartClip.h"

#include <QtTest>

#include <vector>

using horizontab::chart::clipPolyline;

using Pieces = std::vector<QPolygonF>;
Q_DECLARE_METATYPE(Pieces)

namespace {

// left 100, right 300, top 50, bottom 130
const QRectF kPlot(100, 50, 200, 80);

bool samePoint(const QPointF& a, const QPointF& b)
{
    return qAbs(a.x() - b.x()) < 1e-9 && qAbs(a.y() - b.y()) < 1e-9;
}

QString described(const Pieces& pieces)
{
    QStringList parts;
    for (const QPolygonF& piece : pieces) {
        QStringList points;
        for (const QPointF& p : piece) {
            points << QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
        }
        parts << points.join(QLatin1Char(' '));
    }
    return parts.join(QStringLiteral(" | "));
}

}  // namespace

class ChartClipTest : public QObject {
    Q_OBJECT

private slots:
    void cutsTheLineAtEveryEdge_data()
    {
        QTest::addColumn<QPolygonF>("line");
        QTest::addColumn<Pieces>("pieces");
        QTest::newRow("inside") << QPolygonF{{120, 60}, {200, 100}, {280, 70}}
                                << Pieces{QPolygonF{{120, 60}, {200, 100}, {280, 70}}};
        QTest::newRow("across_the_left_edge") << QPolygonF{{50, 90}, {150, 90}} << Pieces{QPolygonF{{100, 90}, {150, 90}}};
        QTest::newRow("across_the_right_edge") << QPolygonF{{250, 90}, {350, 90}} << Pieces{QPolygonF{{250, 90}, {300, 90}}};
        QTest::newRow("across_the_top_edge") << QPolygonF{{200, 0}, {200, 100}} << Pieces{QPolygonF{{200, 50}, {200, 100}}};
        QTest::newRow("across_the_bottom_edge") << QPolygonF{{200, 100}, {200, 200}} << Pieces{QPolygonF{{200, 100}, {200, 130}}};
        // The year chart's curves run from before 1 January to after 31 December.
        QTest::newRow("through_left_and_right") << QPolygonF{{0, 70}, {400, 110}} << Pieces{QPolygonF{{100, 80}, {300, 100}}};
        QTest::newRow("diagonal_through_top_and_bottom")
            << QPolygonF{{160, 30}, {260, 150}} << Pieces{QPolygonF{{176 + 2.0 / 3, 50}, {243 + 1.0 / 3, 130}}};
        // Out at the right and back in: two pieces, each ending on the edge.
        QTest::newRow("out_and_back_in_at_the_right") << QPolygonF{{260, 60}, {340, 60}, {340, 120}, {260, 120}}
                                                      << Pieces{QPolygonF{{260, 60}, {300, 60}}, QPolygonF{{300, 120}, {260, 120}}};
        QTest::newRow("out_and_back_in_at_the_bottom") << QPolygonF{{150, 120}, {150, 140}, {250, 140}, {250, 120}}
                                                       << Pieces{QPolygonF{{150, 120}, {150, 130}}, QPolygonF{{250, 130}, {250, 120}}};
        // Wholly outside, beyond each edge.
        QTest::newRow("left_of_the_plot") << QPolygonF{{20, 60}, {90, 120}} << Pieces{};
        QTest::newRow("right_of_the_plot") << QPolygonF{{310, 60}, {390, 120}} << Pieces{};
        QTest::newRow("above_the_plot") << QPolygonF{{120, 10}, {280, 40}} << Pieces{};
        QTest::newRow("below_the_plot") << QPolygonF{{120, 140}, {280, 190}} << Pieces{};
    }

    void cutsTheLineAtEveryEdge()
    {
        QFETCH(QPolygonF, line);
        QFETCH(Pieces, pieces);
        const Pieces cut = clipPolyline(line, kPlot);
        const QString message = QStringLiteral("got %1, want %2").arg(described(cut), described(pieces));
        QVERIFY2(cut.size() == pieces.size(), qPrintable(message));
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            QVERIFY2(cut[i].size() == pieces[i].size(), qPrintable(message));
            for (qsizetype k = 0; k < pieces[i].size(); ++k) {
                QVERIFY2(samePoint(cut[i][k], pieces[i][k]), qPrintable(message));
            }
        }
    }
};

QTEST_GUILESS_MAIN(ChartClipTest)
#include "ChartClipTest.moc"
